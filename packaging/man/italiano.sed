# help2man writes its own section names in English: the pages are Italian throughout. The
# "Uso:" line of --help is left out: the synopsis says it.
s/^\.SH NAME$/.SH NOME/
s/^\.SH SYNOPSIS$/.SH SINTASSI/
s/^\.SH DESCRIPTION$/.SH DESCRIZIONE/
s/^\.SH OPTIONS$/.SH OPZIONI/
s/^\.SS "Opzioni:"$/.SH OPZIONI/
s/^\.SH ENVIRONMENT$/.SH AMBIENTE/
s/^\.SH FILES$/.SH FILE/
s/^\.SH EXAMPLES$/.SH ESEMPI/
s/^\.SH "SEE ALSO"$/.SH "VEDERE ANCHE"/
s/"User Commands"/"Comandi utente"/
s/"January /"gennaio /; s/"February /"febbraio /; s/"March /"marzo /; s/"April /"aprile /
s/"May /"maggio /; s/"June /"giugno /; s/"July /"luglio /; s/"August /"agosto /
s/"September /"settembre /; s/"October /"ottobre /; s/"November /"novembre /; s/"December /"dicembre /
/^Uso: /d
