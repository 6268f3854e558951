<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>contalino</name>
    <message>
        <source>Licenza: GNU GPL 3 o successiva</source>
        <translation>Licence: GNU GPL 3 or later</translation>
    </message>
    <message>
        <source>Vuoi uscire dal programma?</source>
        <translation>Do you want to leave the program?</translation>
    </message>
    <message>
        <source>Vuoi tornare al menù?</source>
        <translation>Do you want to go back to the menu?</translation>
    </message>
    <message>
        <source>Trova il numero che segue</source>
        <translation>Find the number that comes next</translation>
    </message>
    <message>
        <source>Trova il numero che precede</source>
        <translation>Find the number that comes before</translation>
    </message>
    <message>
        <source>Trova il numero in mezzo</source>
        <translation>Find the number in the middle</translation>
    </message>
    <message>
        <source>Clicca sui mattoncini della torre per colorarli, poi premi il bottone &apos;conferma&apos;.</source>
        <translation>Click on the bricks of the tower to colour them, then press the &apos;confirm&apos; button.</translation>
    </message>
    <message>
        <source>Trova la torre seguente</source>
        <translation>Find the next tower</translation>
    </message>
    <message>
        <source>Trova la torre precedente</source>
        <translation>Find the tower before</translation>
    </message>
    <message>
        <source>Trova la torre in mezzo</source>
        <translation>Find the tower in the middle</translation>
    </message>
    <message>
        <source>Clicca sui mattoncini della torre centrale per colorarli, poi premi il bottone &apos;conferma&apos;.</source>
        <translation>Click on the bricks of the middle tower to colour them, then press the &apos;confirm&apos; button.</translation>
    </message>
    <message>
        <source>Inserisci il tuo floppy.</source>
        <translation>Put in your disk.</translation>
    </message>
    <message>
        <source>Non è il dischetto esatto!</source>
        <translation>This is not the right disk!</translation>
    </message>
    <message>
        <source>Non hai inserito il dischetto esatto!</source>
        <translation>You have not put in the right disk!</translation>
    </message>
    <message>
        <source>Ciao %1. Ti mostro l&apos;elenco dei tuoi esercizi.</source>
        <translation>Hello %1. Here is the list of your exercises.</translation>
    </message>
    <message>
        <source>%1, il tuo lavoro è stato aperto su un altro computer: qui non posso più salvarlo.</source>
        <translation>%1, your work has been opened on another computer: I cannot save it here any more.</translation>
    </message>
    <message>
        <source>Scegli di nuovo il tuo nome.</source>
        <translation>Choose your name again.</translation>
    </message>
    <message>
        <source>Hai terminato questo esercizio, %1.</source>
        <translation>You have finished this exercise, %1.</translation>
    </message>
    <message>
        <source>Hai commesso qualche errore.</source>
        <translation>You made a few mistakes.</translation>
    </message>
    <message>
        <source>Non hai commesso errori.</source>
        <translation>You made no mistakes.</translation>
    </message>
    <message>
        <source>Hai eseguito l&apos;esercizio più lentamente del previsto. Allenati per diventare più veloce.</source>
        <translation>You did the exercise more slowly than planned. Practise to become faster.</translation>
    </message>
    <message>
        <source>Hai eseguito l&apos;esercizio nel tempo richiesto.</source>
        <translation>You did the exercise in the time asked.</translation>
    </message>
    <message>
        <source>Hai eseguito ottimamente l&apos;esercizio. Perfetto!</source>
        <translation>You did the exercise very well. Perfect!</translation>
    </message>
    <message>
        <source>Hai eseguito ottimamente l&apos;esercizio. Splendido!</source>
        <translation>You did the exercise very well. Wonderful!</translation>
    </message>
    <message>
        <source>Non riesco a scrivere il risultato sul dischetto.</source>
        <translation>I cannot write the result on the disk.</translation>
    </message>
    <message>
        <source>Controlla che il dischetto sia inserito e non protetto.</source>
        <translation>Check that the disk is in and not write-protected.</translation>
    </message>
    <message>
        <source>Vuoi riprovare?</source>
        <translation>Do you want to try again?</translation>
    </message>
    <message>
        <source>Il risultato di questo esercizio non è stato salvato.</source>
        <translation>The result of this exercise has not been saved.</translation>
    </message>
    <message>
        <source>PESCE</source>
        <translation>FISH</translation>
    </message>
    <message>
        <source>STELLA MARINA</source>
        <translation>STARFISH</translation>
    </message>
    <message>
        <source>FARFALLA</source>
        <translation>BUTTERFLY</translation>
    </message>
    <message>
        <source>TENDA</source>
        <translation>TENT</translation>
    </message>
    <message>
        <source>PINO</source>
        <translation>PINE TREE</translation>
    </message>
    <message>
        <source>CAMPANA</source>
        <translation>BELL</translation>
    </message>
    <message>
        <source>FIORE</source>
        <translation>FLOWER</translation>
    </message>
    <message>
        <source>BANANA</source>
        <translation>BANANA</translation>
    </message>
    <message>
        <source>FRAGOLA</source>
        <translation>STRAWBERRY</translation>
    </message>
    <message>
        <source>COLORA IL %1 %2</source>
        <comment>the ordinal word, the object&apos;s name</comment>
        <translation>COLOUR THE %1 %2</translation>
    </message>
    <message>
        <source>pagina 1 / 5</source>
        <translation>page 1 / 5</translation>
    </message>
    <message>
        <source>pagina 2 /5</source>
        <translation>page 2 / 5</translation>
    </message>
    <message>
        <source>pagina 3 / 5</source>
        <translation>page 3 / 5</translation>
    </message>
    <message>
        <source>pagina 4/ 5</source>
        <translation>page 4 / 5</translation>
    </message>
    <message>
        <source>pagina 5/5</source>
        <translation>page 5 / 5</translation>
    </message>
    <message>
        <source>Non riesco a scrivere nella cartella del bambino (%1): %2.</source>
        <translation>I cannot write in the child&apos;s folder (%1): %2.</translation>
    </message>
    <message>
        <source>Opzioni:
  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce
</source>
        <translation>Options:
  -h, --help     show this help and exit
      --version  show the version and exit
</translation>
    </message>
    <message>
        <source>la cartella o il file non esiste</source>
        <translation>the folder or the file does not exist</translation>
    </message>
    <message>
        <source>non è una cartella</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>il disco è protetto dalla scrittura</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura sul disco</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>il nome è troppo lungo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>there is a folder where the file should be</translation>
    </message>
    <message>
        <source>il file c&apos;è già</source>
        <translation>the file is already there</translation>
    </message>
    <message>
        <source>al posto del file c&apos;è una cartella con qualcosa dentro</source>
        <translation>there is a folder with something in it where the file should be</translation>
    </message>
    <message>
        <source>il file è in uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>troppi file aperti</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>il file è troppo grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>il nome contiene caratteri non validi</source>
        <translation>the name holds characters that are not allowed</translation>
    </message>
    <message>
        <source>non è un file normale</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>il server della scuola non risponde</source>
        <translation>the school&apos;s server does not answer</translation>
    </message>
    <message>
        <source>il dischetto non è più raggiungibile</source>
        <translation>the disk can no longer be reached</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Uso: contalino [--help] [--version]
Contalino: esercizi a tutto schermo con i numeri fino a 9 per i bambini dai quattro ai sette anni.
Si usa con il mouse e la tastiera; &quot;Percorso&quot; legge il dischetto dell&apos;alunno (la cartella indicata
da CONTALINO_DISK o la prima chiavetta con il file dell&apos;alunno) oppure la classe impostata
per il computer (chiave classe/cartella delle impostazioni di Contalino).
</source>
        <translation>Usage: contalino [--help] [--version]
Contalino: full-screen exercises with the numbers up to 9 for children from four to seven.
It is used with the mouse and the keyboard; &quot;My path&quot; reads the pupil&apos;s disk (the folder named
by CONTALINO_DISK or the first USB stick holding the pupil&apos;s file) or the class set for the
computer (key classe/cartella of Contalino&apos;s settings).
</translation>
    </message>
    <message>
        <source>Uso: contalino-insegnante [CARTELLA]
Apre la finestra dell&apos;insegnante di Contalino sul dischetto di un alunno (una chiavetta o una
cartella) o sulla cartella di una classe: obiettivi, risultati, nuova settimana, resoconto in
PDF o stampato, foglio di calcolo. Senza CARTELLA apre quella indicata da CONTALINO_DISK, la
classe impostata per il computer o la prima chiavetta con il file dell&apos;alunno.
</source>
        <translation>Usage: contalino-insegnante [FOLDER]
Opens Contalino&apos;s teacher window on a pupil&apos;s disk (a USB stick or a folder) or on the folder
of a class: targets, results, new week, report as PDF or printed, spreadsheet. Without FOLDER it
opens the one named by CONTALINO_DISK, the class set for the computer or the first USB stick
holding a pupil&apos;s file.
</translation>
    </message>
    <message>
        <source>Contalino per l&apos;insegnante</source>
        <translation>Contalino for the teacher</translation>
    </message>
    <message>
        <source>voce %1</source>
        <translation>voice %1</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>, il programma in %1</source>
        <translation>, the program in %1</translation>
    </message>
    <message>
        <source>, i numeri anche in %1%2</source>
        <translation>, the numbers also in %1%2</translation>
    </message>
    <message>
        <source> dopo una risposta sbagliata</source>
        <translation> after a wrong answer</translation>
    </message>
    <message>
        <source>, scansione no</source>
        <translation>, no scanning</translation>
    </message>
    <message>
        <source>tasto invio</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <source>qualunque tasto</source>
        <translation>any key</translation>
    </message>
    <message>
        <source>tasto spazio</source>
        <translation>Space key</translation>
    </message>
    <message>
        <source>, un suono a ogni passo</source>
        <translation>, a sound at each step</translation>
    </message>
    <message>
        <source>, la voce a ogni passo</source>
        <translation>, the voice at each step</translation>
    </message>
    <message>
        <source>, il sensore conta se premuto per %1 s</source>
        <translation>, the switch counts if held for %1 s</translation>
    </message>
    <message>
        <source>, ignorato per %1 s dopo ogni pressione</source>
        <translation>, ignored for %1 s after each press</translation>
    </message>
    <message>
        <source>, scansione con un sensore: un passo ogni %1 s (%2%3)</source>
        <translation>, scanning with one switch: one step every %1 s (%2%3)</translation>
    </message>
    <message>
        <source>, scansione con due sensori (spazio va avanti, invio sceglie%1)</source>
        <translation>, scanning with two switches (Space moves on, Enter chooses%1)</translation>
    </message>
    <message>
        <source>romeno</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>albanese</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>arabo</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>cinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>ucraino</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>spagnolo</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>bengalese</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>russo</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>polacco</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>francese</source>
        <translation>French</translation>
    </message>
    <message>
        <source>mela</source>
        <translation>apple</translation>
    </message>
    <message>
        <source>gatto</source>
        <translation>cat</translation>
    </message>
    <message>
        <source>cane</source>
        <translation>dog</translation>
    </message>
    <message>
        <source>stella</source>
        <translation>star</translation>
    </message>
    <message>
        <source>macchina</source>
        <translation>car</translation>
    </message>
    <message>
        <source>palloncino</source>
        <translation>balloon</translation>
    </message>
    <message>
        <source>pesce</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>fiore</source>
        <translation>flower</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>rana</source>
        <translation>frog</translation>
    </message>
    <message>
        <source>pallone</source>
        <translation>ball</translation>
    </message>
    <message>
        <source>fragola</source>
        <translation>strawberry</translation>
    </message>
    <message>
        <source>farfalla</source>
        <translation>butterfly</translation>
    </message>
    <message>
        <source>pulcino</source>
        <translation>chick</translation>
    </message>
    <message>
        <source>fungo</source>
        <translation>mushroom</translation>
    </message>
    <message>
        <source>tartaruga</source>
        <translation>tortoise</translation>
    </message>
    <message>
        <source>razzo</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>gelato</source>
        <translation>ice cream</translation>
    </message>
    <message>
        <source>elefante</source>
        <translation>elephant</translation>
    </message>
    <message>
        <source>ombrello</source>
        <translation>umbrella</translation>
    </message>
    <message>
        <source>coniglio</source>
        <translation>rabbit</translation>
    </message>
    <message>
        <source>orso</source>
        <translation>bear</translation>
    </message>
    <message>
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message>
        <source>leone</source>
        <translation>lion</translation>
    </message>
    <message>
        <source>giraffa</source>
        <translation>giraffe</translation>
    </message>
    <message>
        <source>mucca</source>
        <translation>cow</translation>
    </message>
    <message>
        <source>maialino</source>
        <translation>piglet</translation>
    </message>
    <message>
        <source>scimmia</source>
        <translation>monkey</translation>
    </message>
    <message>
        <source>pinguino</source>
        <translation>penguin</translation>
    </message>
    <message>
        <source>gufo</source>
        <translation>owl</translation>
    </message>
    <message>
        <source>cavallo</source>
        <translation>horse</translation>
    </message>
    <message>
        <source>unicorno</source>
        <translation>unicorn</translation>
    </message>
    <message>
        <source>ape</source>
        <translation>bee</translation>
    </message>
    <message>
        <source>coccinella</source>
        <translation>ladybird</translation>
    </message>
    <message>
        <source>polpo</source>
        <translation>octopus</translation>
    </message>
    <message>
        <source>delfino</source>
        <translation>dolphin</translation>
    </message>
    <message>
        <source>balena</source>
        <translation>whale</translation>
    </message>
    <message>
        <source>granchio</source>
        <translation>crab</translation>
    </message>
    <message>
        <source>girasole</source>
        <translation>sunflower</translation>
    </message>
    <message>
        <source>arcobaleno</source>
        <translation>rainbow</translation>
    </message>
    <message>
        <source>luna</source>
        <translation>moon</translation>
    </message>
    <message>
        <source>pera</source>
        <translation>pear</translation>
    </message>
    <message>
        <source>anguria</source>
        <translation>watermelon</translation>
    </message>
    <message>
        <source>ciliegie</source>
        <translation>cherries</translation>
    </message>
    <message>
        <source>carota</source>
        <translation>carrot</translation>
    </message>
    <message>
        <source>treno</source>
        <translation>train</translation>
    </message>
    <message>
        <source>aereo</source>
        <translation>aeroplane</translation>
    </message>
    <message>
        <source>barca a vela</source>
        <translation>sailing boat</translation>
    </message>
    <message>
        <source>bicicletta</source>
        <translation>bicycle</translation>
    </message>
    <message>
        <source>chitarra</source>
        <translation>guitar</translation>
    </message>
    <message>
        <source>casa</source>
        <translation>house</translation>
    </message>
    <message>
        <source>chiave</source>
        <translation>key</translation>
    </message>
    <message>
        <source>regalo</source>
        <translation>present</translation>
    </message>
    <message>
        <source>corona</source>
        <translation>crown</translation>
    </message>
    <message>
        <source>quadrifoglio</source>
        <translation>four-leaf clover</translation>
    </message>
    <message>
        <source>dinosauro</source>
        <translation>dinosaur</translation>
    </message>
    <message>
        <source>pecora</source>
        <translation>sheep</translation>
    </message>
    <message>
        <source>gallina</source>
        <translation>hen</translation>
    </message>
    <message>
        <source>anatra</source>
        <translation>duck</translation>
    </message>
    <message>
        <source>coccodrillo</source>
        <translation>crocodile</translation>
    </message>
    <message>
        <source>zebra</source>
        <translation>zebra</translation>
    </message>
    <message>
        <source>tigre</source>
        <translation>tiger</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>riccio</source>
        <translation>hedgehog</translation>
    </message>
    <message>
        <source>lumaca</source>
        <translation>snail</translation>
    </message>
    <message>
        <source>squalo</source>
        <translation>shark</translation>
    </message>
    <message>
        <source>serpente</source>
        <translation>snake</translation>
    </message>
    <message>
        <source>pappagallo</source>
        <translation>parrot</translation>
    </message>
    <message>
        <source>fenicottero</source>
        <translation>flamingo</translation>
    </message>
    <message>
        <source>topo</source>
        <translation>mouse</translation>
    </message>
    <message>
        <source>volpe</source>
        <translation>fox</translation>
    </message>
    <message>
        <source>cammello</source>
        <translation>camel</translation>
    </message>
    <message>
        <source>canguro</source>
        <translation>kangaroo</translation>
    </message>
    <message>
        <source>uva</source>
        <translation>grapes</translation>
    </message>
    <message>
        <source>arancia</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>limone</source>
        <translation>lemon</translation>
    </message>
    <message>
        <source>ananas</source>
        <translation>pineapple</translation>
    </message>
    <message>
        <source>pannocchia</source>
        <translation>corn cob</translation>
    </message>
    <message>
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message>
        <source>biscotto</source>
        <translation>biscuit</translation>
    </message>
    <message>
        <source>torta</source>
        <translation>cake</translation>
    </message>
    <message>
        <source>lecca-lecca</source>
        <translation>lollipop</translation>
    </message>
    <message>
        <source>autobus</source>
        <translation>bus</translation>
    </message>
    <message>
        <source>camion dei pompieri</source>
        <translation>fire engine</translation>
    </message>
    <message>
        <source>trattore</source>
        <translation>tractor</translation>
    </message>
    <message>
        <source>elicottero</source>
        <translation>helicopter</translation>
    </message>
    <message>
        <source>sole</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>pupazzo di neve</source>
        <translation>snowman</translation>
    </message>
    <message>
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message>
        <source>albero</source>
        <translation>tree</translation>
    </message>
    <message>
        <source>tamburo</source>
        <translation>drum</translation>
    </message>
    <message>
        <source>tromba</source>
        <translation>trumpet</translation>
    </message>
    <message>
        <source>aquilone</source>
        <translation>kite</translation>
    </message>
    <message>
        <source>cappello</source>
        <translation>hat</translation>
    </message>
    <message>
        <source>matita</source>
        <translation>pencil</translation>
    </message>
    <message>
        <source>campana</source>
        <translation>bell</translation>
    </message>
    <message>
        <source>scoiattolo</source>
        <translation>squirrel</translation>
    </message>
    <message>
        <source>criceto</source>
        <translation>hamster</translation>
    </message>
    <message>
        <source>pipistrello</source>
        <translation>bat</translation>
    </message>
    <message>
        <source>ciambella</source>
        <translation>doughnut</translation>
    </message>
    <message>
        <source>un collegamento che rimanda a sé stesso e non porta a niente</source>
        <translation>a link that leads back to itself and goes nowhere</translation>
    </message>
    <message>
        <source>il file è bloccato da un altro computer o programma</source>
        <translation>the file is locked by another computer or program</translation>
    </message>
    <message>
        <source>il server della scuola non lascia bloccare il file</source>
        <translation>the school&apos;s server does not let the file be locked</translation>
    </message>
    <message>
        <source>il disco non è più collegato</source>
        <translation>the disk is no longer connected</translation>
    </message>
    <message>
        <source>la cartella è su un altro disco</source>
        <translation>the folder is on another disk</translation>
    </message>
    <message>
        <source>la memoria del computer è esaurita</source>
        <translation>the computer has run out of memory</translation>
    </message>
    <message>
        <source>la cartella contiene troppe cartelle</source>
        <translation>the folder holds too many folders</translation>
    </message>
    <message>
        <source>il disco non permette questa operazione</source>
        <translation>the disk does not allow this</translation>
    </message>
    <message>
        <source>la rete della scuola non risponde</source>
        <translation>the school&apos;s network does not answer</translation>
    </message>
    <message>
        <source>il sistema ha rifiutato l&apos;operazione (codice %1)</source>
        <translation>the system refused the operation (code %1)</translation>
    </message>
    <message>
        <source>Questo utente non ha il permesso di leggere la cartella %1 (%2). Il tecnico della scuola deve dare all&apos;utente «%3» (o a un gruppo di cui fa parte) il permesso di leggere la cartella %1 e ciò che contiene</source>
        <translation>This user is not allowed to read the folder %1 (%2). The school&apos;s technician must give the user «%3» (or a group it belongs to) the right to read the folder %1 and what it holds</translation>
    </message>
    <message>
        <source>%1, non trovo più la tua cartella nella classe: qui non posso salvare il tuo lavoro.</source>
        <translation>%1, I cannot find your folder in the class any more: I cannot save your work here.</translation>
    </message>
    <message>
        <source>%1, non riesco più a raggiungere la cartella della classe: forse la chiavetta è stata tolta o la rete non funziona. Qui non posso salvare il tuo lavoro.</source>
        <translation>%1, I cannot reach the class folder any more: perhaps the stick was pulled out or the network is not working. I cannot save your work here.</translation>
    </message>
    <message>
        <source>Gruppo Contalino</source>
        <translation>Contalino Group</translation>
    </message>
    <message>
        <source>Non riesco a scrivere il resoconto in %1.</source>
        <translation>I cannot write the report to %1.</translation>
    </message>
    <message>
        <source>Bravo! Ora c&apos;è un esercizio nuovo</source>
        <translation>Well done! Now there is a new exercise</translation>
    </message>
    <message>
        <source>da superare %1%</source>
        <translation>to pass %1%</translation>
    </message>
    <message>
        <source>da aiutare %1%</source>
        <translation>needs help %1%</translation>
    </message>
    <message>
        <source>superato %1%</source>
        <translation>passed %1%</translation>
    </message>
    <message>
        <source>da fare</source>
        <translation>to do</translation>
    </message>
    <message>
        <source>Uso: contalino-disco COMANDO CARTELLA [ARGOMENTI...]
Prepara e legge il dischetto di un alunno di Contalino (una chiavetta o una cartella) e le
classi (una cartella con una cartella per bambino).

Comandi:
  contalino-disco crea CARTELLA NOME
      scrive il file dell&apos;alunno (firma e nome) nella cartella del dischetto
  contalino-disco imposta CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]
      imposta un esercizio del percorso: pagina 1..5, indice 0..9 (0..7 a pagina 5),
      risposte esatte richieste, percentuale per superarlo, tempo massimo facoltativo
  contalino-disco togli CARTELLA PAGINA INDICE
      toglie un esercizio dal percorso
  contalino-disco togli CARTELLA
      toglie dalla classe il bambino di questa cartella: la cartella va, con la data, in
      «Bambini tolti» della classe (non si cancella niente) e si può rimettere
  contalino-disco rimetti CLASSE [NOME]
      rimette nella classe il bambino tolto con questo nome; senza NOME elenca i tolti
  contalino-disco rinomina CARTELLA NOME
      cambia il nome del bambino (la cartella resta com&apos;è)
  contalino-disco sposta CARTELLA CLASSE
      sposta il bambino, con tutto il suo lavoro, in un&apos;altra classe
  contalino-disco figura CARTELLA [N]
      sceglie la figura del bambino (1..100), quella che trova su «Chi sei?»; senza N
      mostra la sua e quelle ancora libere nella classe
  contalino-disco annulla CARTELLA
      rimette gli obiettivi com&apos;erano prima dell&apos;ultima modifica: per una classe l&apos;ultima
      modifica fatta (a un bambino o a un gruppo), per un bambino la sua (ogni modifica, anche
      dalla finestra dell&apos;insegnante, conserva quelli di prima in Impostazionikvr/precedenti);
      anche un annullamento si può annullare
  contalino-disco storia CLASSE [annulla|ripeti]
      la storia delle modifiche della classe (obiettivi, nomi, figure, gruppi, aiuti e
      lingue, nuove settimane, bambini tolti, rimessi o spostati), dall&apos;ultima; con annulla
      annulla l&apos;ultima, con ripeti rifà quella annullata, come Ctrl+Z e Ctrl+Y nella
      finestra dell&apos;insegnante
  contalino-disco resoconto CARTELLA [--pdf FILE] [--ods FILE] [--csv FILE]
      mostra per ogni esercizio del percorso obiettivo, ultimo risultato e barra;
      con --pdf scrive anche il resoconto da stampare, con --ods il foglio di calcolo
      (esercizi e volte, con numeri e date veri), con --csv gli esercizi in CSV
  contalino-disco classe CARTELLA [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]
      mostra la tabella della classe: un bambino per riga, un esercizio per colonna
      (quelli nel percorso di qualcuno, o tutti e 48 con --tutti) e chi è da aiutare;
      con --pdf la scrive in pagine da stampare, con --ods in un foglio di calcolo
      (la tabella e gli esercizi di ogni bambino), con --csv gli esercizi in CSV
  contalino-disco aggiungi CARTELLA NOME...
      aggiunge alla classe un bambino per nome, ognuno con la sua cartella
  contalino-disco aiuti CARTELLA [--voce si|no] [--scansione no|uno|due] [--passo SECONDI]
                  [--tasti spazio|invio|tutti] [--suono-passo no|suono|voce]
                  [--accetta SECONDI] [--ignora SECONDI]
                  [--lingua-di-casa CODICE|no] [--lingua-di-casa-quando sempre|errore]
                  [--lingua CODICE|no]
      gli aiuti del bambino: testi letti ad alta voce, scansione con un sensore (un passo
      ogni 0,5..5 secondi, il tasto che fa da sensore) o con due (Spazio va avanti, Invio
      sceglie), un suono o la voce a ogni passo, per quanto il sensore va tenuto premuto
      perché conti (0..2 s) e per quanto, dopo una pressione, le altre non contano (0..2 s),
      i numeri detti anche nella lingua di casa del bambino (ogni volta, o solo dopo una
      risposta sbagliata), la lingua in cui il programma parla al bambino (it, en; no: quella
      del computer); senza opzioni li mostra. Di solito sono tutti spenti
  contalino-disco lingue
      elenca le lingue di casa: il codice per --lingua-di-casa e il nome
  contalino-disco proposte CARTELLA [--accetta [N...]]
      mostra per ogni bambino il passo successivo proposto dai suoi risultati (esercizi da
      aggiungere, da togliere perché superati, percentuali), ciascuno con il suo perché;
      con --accetta le scrive tutte, o solo quelle con i numeri N, come una modifica
      degli obiettivi che «contalino-disco annulla» toglie
  contalino-disco passo CARTELLA [--da-solo si|no] [--nuovi N]
      il percorso che va avanti da solo (di solito spento): quando il bambino supera un
      esercizio, il programma aggiunge il successivo proposto, al massimo N nuovi a
      settimana (1..10); senza opzioni lo mostra
  contalino-disco nuova-settimana CARTELLA
      mette in archivio i risultati (di un dischetto o di tutta una classe) e fa ripartire
      le barre da zero; gli obiettivi restano

Opzioni:
  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce
</source>
        <translation>Usage: contalino-disco COMMAND FOLDER [ARGUMENTS...]
Prepares and reads a Contalino pupil&apos;s disk (a USB stick or a folder) and the classes (a
folder with a folder for each child). The commands and options are the Italian words below.

Commands:
  contalino-disco crea FOLDER NAME
      writes the pupil&apos;s file (signature and name) in the disk&apos;s folder
  contalino-disco imposta FOLDER PAGE INDEX REQUIRED PERCENTAGE [SECONDS]
      sets an exercise of the path: page 1..5, index 0..9 (0..7 on page 5),
      right answers required, percentage to pass it, optional longest time
  contalino-disco togli FOLDER PAGE INDEX
      takes an exercise off the path
  contalino-disco togli FOLDER
      takes the child of this folder out of the class: the folder goes, with the date, into
      the class&apos;s &quot;Bambini tolti&quot; (nothing is deleted) and can be put back
  contalino-disco rimetti CLASS [NAME]
      puts the child taken out with this name back in the class; without NAME lists them
  contalino-disco rinomina FOLDER NAME
      changes the child&apos;s name (the folder stays as it is)
  contalino-disco sposta FOLDER CLASS
      moves the child, with all their work, to another class
  contalino-disco figura FOLDER [N]
      chooses the child&apos;s picture (1..100), the one they find on &quot;Who are you?&quot;; without N
      shows theirs and those still free in the class
  contalino-disco annulla FOLDER
      puts the targets back as they were before the last change: for a class the last change
      made (to a child or to a group), for a child theirs (every change, from the teacher&apos;s
      window too, keeps the ones before in Impostazionikvr/precedenti); an undoing can be
      undone too
  contalino-disco storia CLASS [annulla|ripeti]
      the history of the class&apos;s changes (targets, names, pictures, groups, aids and
      languages, new weeks, children taken out, put back or moved), the latest first; with
      annulla it undoes the last one, with ripeti it redoes the one undone, as Ctrl+Z and
      Ctrl+Y in the teacher&apos;s window
  contalino-disco resoconto FOLDER [--pdf FILE] [--ods FILE] [--csv FILE]
      shows for each exercise of the path the target, the last result and the bar;
      with --pdf also writes the report to print, with --ods the spreadsheet (exercises
      and runs, with real numbers and dates), with --csv the exercises as CSV
  contalino-disco classe FOLDER [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]
      shows the class&apos;s table: a child a row, an exercise a column (those on someone&apos;s
      path, or all 48 with --tutti) and who needs help; with --pdf writes it in pages to
      print, with --ods in a spreadsheet (the table and each child&apos;s exercises), with --csv
      the exercises as CSV
  contalino-disco aggiungi FOLDER NAME...
      adds a child to the class for each name, each with their own folder
  contalino-disco aiuti FOLDER [--voce si|no] [--scansione no|uno|due] [--passo SECONDS]
                  [--tasti spazio|invio|tutti] [--suono-passo no|suono|voce]
                  [--accetta SECONDS] [--ignora SECONDS]
                  [--lingua-di-casa CODE|no] [--lingua-di-casa-quando sempre|errore]
                  [--lingua CODE|no]
      the child&apos;s aids: texts read aloud, scanning with one switch (a step every 0.5..5
      seconds, the key that acts as the switch) or with two (Space moves on, Enter
      chooses), a sound or the voice at each step, how long the switch must be held for a
      press to count (0..2 s) and for how long after a press the others do not count
      (0..2 s), the numbers said in the child&apos;s home language too (every time, or only
      after a wrong answer), the language the program speaks to the child in (it, en; no:
      the computer&apos;s); without options shows them. They are usually all off
  contalino-disco lingue
      lists the home languages: the code for --lingua-di-casa and the name
  contalino-disco proposte FOLDER [--accetta [N...]]
      shows for each child the next step proposed from their results (exercises to
      add, to take off because passed, percentages), each with its reason; with
      --accetta writes all of them, or only those numbered N, as one change of the
      targets that «contalino-disco annulla» takes back
  contalino-disco passo FOLDER [--da-solo si|no] [--nuovi N]
      the path that moves on by itself (usually off): when the child passes an
      exercise, the program adds the next one proposed, at most N new ones a week
      (1..10); without options shows it
  contalino-disco nuova-settimana FOLDER
      archives the results (of a disk or of a whole class) and starts the bars again
      from zero; the targets stay

Options:
  -h, --help     show this help and exit
      --version  show the version and exit
</translation>
    </message>
    <message>
        <source>Scarica il dischetto</source>
        <translation>Download the disk</translation>
    </message>
    <message>
        <source>Apri un dischetto</source>
        <translation>Open a disk</translation>
    </message>
    <message>
        <source>fatto</source>
        <translation>done</translation>
    </message>
</context>
<context>
    <name>contalino::CataloguePage</name>
    <message>
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <source>&amp;avanti</source>
        <translation>&amp;next</translation>
    </message>
    <message>
        <source>creatura</source>
        <translation>creature</translation>
    </message>
</context>
<context>
    <name>contalino::ChildLock</name>
    <message>
        <source>Non riesco a scrivere nella cartella del bambino (%1).</source>
        <translation>I cannot write in the child&apos;s folder (%1).</translation>
    </message>
</context>
<context>
    <name>contalino::ClassScreen</name>
    <message>
        <source>Chi sei?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <source>Pagina prima</source>
        <translation>Page before</translation>
    </message>
    <message>
        <source>Pagina dopo</source>
        <translation>Page after</translation>
    </message>
    <message>
        <source>Chi sei? (%1 di %2)</source>
        <translation>Who are you? (%1 of %2)</translation>
    </message>
    <message>
        <source>%1, oggi non possiamo cominciare da qui: chiedi aiuto alla maestra o al maestro.</source>
        <translation>%1, we cannot start from here today: ask your teacher for help.</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: %1.</source>
        <translation>For the teacher: %1.</translation>
    </message>
    <message>
        <source>%1, aspetta un momento: la maestra o il maestro sta cambiando qualcosa nel tuo lavoro. Riprova tra poco.</source>
        <translation>%1, wait a moment: your teacher is changing something in your work. Try again soon.</translation>
    </message>
    <message>
        <source>%1 sta già lavorando su un altro computer.</source>
        <translation>%1 is already working on another computer.</translation>
    </message>
    <message>
        <source>%1 non può cominciare su questo computer: chiedi aiuto alla maestra o al maestro.</source>
        <translation>%1 cannot start on this computer: ask your teacher for help.</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante: %1</source>
        <translation>For the teacher: %1</translation>
    </message>
</context>
<context>
    <name>contalino::CompareNumbersScreen</name>
    <message>
        <source>maggiore</source>
        <translation>greater</translation>
    </message>
    <message>
        <source>minore</source>
        <translation>less</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>Confronta i numeri</source>
        <translation>Compare the numbers</translation>
    </message>
    <message>
        <source>Confronta i numeri %1 e %2</source>
        <translation>Compare the numbers %1 and %2</translation>
    </message>
</context>
<context>
    <name>contalino::CompareQuantitiesScreen</name>
    <message>
        <source>figura</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>minore</source>
        <translation>less</translation>
    </message>
    <message>
        <source>uguale</source>
        <translation>equal</translation>
    </message>
    <message>
        <source>maggiore</source>
        <translation>greater</translation>
    </message>
</context>
<context>
    <name>contalino::CountingScreen</name>
    <message>
        <source>figura</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>mano</source>
        <translation>hand</translation>
    </message>
    <message>
        <source>riascolta</source>
        <translation>listen again</translation>
    </message>
</context>
<context>
    <name>contalino::ExerciseScreen</name>
    <message>
        <source>Esatti</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Errati</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>avanti</source>
        <translation>next</translation>
    </message>
</context>
<context>
    <name>contalino::FingersScreen</name>
    <message>
        <source>mano sinistra</source>
        <translation>left hand</translation>
    </message>
    <message>
        <source>mano destra</source>
        <translation>right hand</translation>
    </message>
    <message>
        <source>mano con un dito</source>
        <translation>hand with one finger</translation>
    </message>
    <message>
        <source>mano con %1 dita</source>
        <translation>hand with %1 fingers</translation>
    </message>
    <message>
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>contalino::FormAvvio</name>
    <message>
        <source>Esercitazioni matematiche</source>
        <translation>Maths practice</translation>
    </message>
    <message>
        <source>&amp;Avvio</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>contalino::FormMenu</name>
    <message>
        <source>&amp;Percorso</source>
        <translation>&amp;My path</translation>
    </message>
    <message>
        <source>E&amp;sercitati </source>
        <translation>&amp;Practise </translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
</context>
<context>
    <name>contalino::MakeNumberScreen</name>
    <message>
        <source>Componi il numero</source>
        <translation>Make the number</translation>
    </message>
</context>
<context>
    <name>contalino::OrderNumbersScreen</name>
    <message>
        <source>&amp;Ricomincia</source>
        <translation>&amp;Start again</translation>
    </message>
    <message>
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation>Choose how many numbers you want to put in order</translation>
    </message>
    <message>
        <source>Scegli quanti &amp;numeri da ordinare        </source>
        <translation>Choose how many &amp;numbers to order        </translation>
    </message>
    <message>
        <source>Tipo di &amp;ordinamento        </source>
        <translation>&amp;Kind of order        </translation>
    </message>
    <message>
        <source>&amp;crescente</source>
        <translation>&amp;smallest first</translation>
    </message>
    <message>
        <source>&amp;decrescente</source>
        <translation>&amp;largest first</translation>
    </message>
    <message>
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation>Put the numbers in order from the smallest to the largest </translation>
    </message>
    <message>
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Put the numbers in order from the largest to the smallest</translation>
    </message>
</context>
<context>
    <name>contalino::OrderQuantitiesScreen</name>
    <message>
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <source>posto</source>
        <translation>place</translation>
    </message>
    <message>
        <source>Ordinamento crescente</source>
        <translation>Smallest first</translation>
    </message>
    <message>
        <source>Ordinamento decrescente</source>
        <translation>Largest first</translation>
    </message>
</context>
<context>
    <name>contalino::OrdinalPicturesScreen</name>
    <message>
        <source>posto %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <source>Ordinamento crescente</source>
        <translation>Smallest first</translation>
    </message>
</context>
<context>
    <name>contalino::OrdinalWordsScreen</name>
    <message>
        <source>posto del %1</source>
        <translation>place of the %1</translation>
    </message>
</context>
<context>
    <name>contalino::PairsScreen</name>
    <message>
        <source>Forma il numero</source>
        <translation>Make the number</translation>
    </message>
    <message>
        <source>posto</source>
        <translation>place</translation>
    </message>
    <message>
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>contalino::PlaceScreen</name>
    <message>
        <source>posto del %1</source>
        <translation>place of the %1</translation>
    </message>
    <message>
        <source>bambino</source>
        <translation>child</translation>
    </message>
    <message>
        <source>Trova il posto del numero</source>
        <translation>Find the place of the number</translation>
    </message>
</context>
<context>
    <name>contalino::ProgressPage</name>
    <message>
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <source>&amp;avanti</source>
        <translation>&amp;next</translation>
    </message>
    <message>
        <source>creatura</source>
        <translation>creature</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Ci sono alcuni problemi con il dischetto.</source>
        <translation>There are some problems with the disk.</translation>
    </message>
    <message numerus="yes">
        <source>Devi eseguire %n esercizi in %1 secondi.</source>
        <translation>
            <numerusform>You have to do %n exercise in %1 seconds.</numerusform>
            <numerusform>You have to do %n exercises in %1 seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Devi eseguire %n esercizi.</source>
        <translation>
            <numerusform>You have to do %n exercise.</numerusform>
            <numerusform>You have to do %n exercises.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>contalino::Scanner</name>
    <message>
        <source>indietro</source>
        <translation>back</translation>
    </message>
    <message>
        <source>riga %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>chiudi</source>
        <translation>close</translation>
    </message>
    <message>
        <source>invio</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>cancella</source>
        <translation>delete</translation>
    </message>
</context>
<context>
    <name>contalino::TowersScreen</name>
    <message>
        <source>mattoncino %1</source>
        <translation>brick %1</translation>
    </message>
    <message>
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>contalino::VoiceScreen</name>
    <message>
        <source>&amp;Riascolta</source>
        <translation>&amp;Listen again</translation>
    </message>
</context>
<context>
    <name>contalino::WordsScreen</name>
    <message>
        <source>Scrivi il numero in lettere</source>
        <translation>Write the number in words</translation>
    </message>
</context>
<context>
    <name>contalino::catalogue</name>
    <message>
        <source>&amp;0   Dalla voce al grafema - 1</source>
        <translation>&amp;0  From sound to digit - 1</translation>
    </message>
    <message>
        <source>&amp;0    Voce grafema - 1</source>
        <translation>&amp;0  Sound to digit - 1</translation>
    </message>
    <message>
        <source>&amp;1   Dalla voce al grafema - 2</source>
        <translation>&amp;1  From sound to digit - 2</translation>
    </message>
    <message>
        <source>&amp;1    Voce grafema - 2</source>
        <translation>&amp;1  Sound to digit - 2</translation>
    </message>
    <message>
        <source>&amp;2   Dalla voce al grafema - 3</source>
        <translation>&amp;2  From sound to digit - 3</translation>
    </message>
    <message>
        <source>&amp;2    Voce grafema - 3</source>
        <translation>&amp;2  Sound to digit - 3</translation>
    </message>
    <message>
        <source>&amp;3         Sistema il cartellino</source>
        <translation>&amp;3  Place the label</translation>
    </message>
    <message>
        <source>&amp;3  Sistema il cartellino</source>
        <translation>&amp;3  Place the label</translation>
    </message>
    <message>
        <source>&amp;4       Il posto del numero</source>
        <translation>&amp;4  The place of the number</translation>
    </message>
    <message>
        <source>&amp;4     Il posto del numero</source>
        <translation>&amp;4  Place of the number</translation>
    </message>
    <message>
        <source>&amp;5              Ordina i numeri</source>
        <translation>&amp;5  Order the numbers</translation>
    </message>
    <message>
        <source>&amp;5      Ordina i numeri</source>
        <translation>&amp;5  Order the numbers</translation>
    </message>
    <message>
        <source>&amp;6  Numero in mezzo</source>
        <translation>&amp;6  Number in the middle</translation>
    </message>
    <message>
        <source>&amp;6     Numero in mezzo</source>
        <translation>&amp;6  Number in the middle</translation>
    </message>
    <message>
        <source>&amp;7  Numero successivo</source>
        <translation>&amp;7  Next number</translation>
    </message>
    <message>
        <source>&amp;8       Numero precedente</source>
        <translation>&amp;8  Number before</translation>
    </message>
    <message>
        <source>&amp;8   Numero precedente</source>
        <translation>&amp;8  Number before</translation>
    </message>
    <message>
        <source>&amp;9     Numero che manca</source>
        <translation>&amp;9  Missing number</translation>
    </message>
    <message>
        <source>&amp;9   Numero che manca</source>
        <translation>&amp;9  Missing number</translation>
    </message>
    <message>
        <source>&amp;0            Conta fino a 9  -  1°</source>
        <translation>&amp;0  Count to 9  -  1</translation>
    </message>
    <message>
        <source>&amp;0  Conta fino a 9  -  1°</source>
        <translation>&amp;0  Count to 9  -  1</translation>
    </message>
    <message>
        <source>&amp;1           Conta fino a 9  -  2°</source>
        <translation>&amp;1  Count to 9  -  2</translation>
    </message>
    <message>
        <source>&amp;1 Conta fino a 9  -  2°</source>
        <translation>&amp;1  Count to 9  -  2</translation>
    </message>
    <message>
        <source>&amp;2            Conta fino a 9  -  3°</source>
        <translation>&amp;2  Count to 9  -  3</translation>
    </message>
    <message>
        <source>&amp;2 Conta fino a 9  -  3°</source>
        <translation>&amp;2  Count to 9  -  3</translation>
    </message>
    <message>
        <source>&amp;3              Conta fino a 9  -  4°</source>
        <translation>&amp;3  Count to 9  -  4</translation>
    </message>
    <message>
        <source>&amp;3 Conta fino a 9  -  4°</source>
        <translation>&amp;3  Count to 9  -  4</translation>
    </message>
    <message>
        <source>&amp;4           Confronta le torri</source>
        <translation>&amp;4  Compare the towers</translation>
    </message>
    <message>
        <source>&amp;4   Confronta le torri</source>
        <translation>&amp;4  Compare the towers</translation>
    </message>
    <message>
        <source>&amp;5          Confronta quantità</source>
        <translation>&amp;5  Compare amounts</translation>
    </message>
    <message>
        <source>&amp;5      Confronta quantità</source>
        <translation>&amp;5  Compare amounts</translation>
    </message>
    <message>
        <source>&amp;6             Torre in mezzo</source>
        <translation>&amp;6  Tower in the middle</translation>
    </message>
    <message>
        <source>&amp;6      Torre in mezzo</source>
        <translation>&amp;6  Tower in the middle</translation>
    </message>
    <message>
        <source>&amp;7       Torre successiva</source>
        <translation>&amp;7  Next tower</translation>
    </message>
    <message>
        <source>&amp;7  Torre successiva</source>
        <translation>&amp;7  Next tower</translation>
    </message>
    <message>
        <source>&amp;8          Torre  precedente</source>
        <translation>&amp;8  Tower before</translation>
    </message>
    <message>
        <source>&amp;8  Torre precedente</source>
        <translation>&amp;8  Tower before</translation>
    </message>
    <message>
        <source>&amp;9     Ordina le quantità - asc.</source>
        <translation>&amp;9  Order amounts - smallest first</translation>
    </message>
    <message>
        <source>&amp;9 Ordina quantità - asc</source>
        <translation>&amp;9  Order amounts - up</translation>
    </message>
    <message>
        <source>&amp;0    Ordina le quantità - disc.</source>
        <translation>&amp;0  Order amounts - largest first</translation>
    </message>
    <message>
        <source>&amp;0  Ordina quantità-disc.</source>
        <translation>&amp;0  Order amounts - down</translation>
    </message>
    <message>
        <source>&amp;1         Confronta i numeri</source>
        <translation>&amp;1  Compare the numbers</translation>
    </message>
    <message>
        <source>&amp;1   Confronta i numeri</source>
        <translation>&amp;1  Compare the numbers</translation>
    </message>
    <message>
        <source>&amp;2   Ordina numeri - cresc.</source>
        <translation>&amp;2  Order numbers - smallest first</translation>
    </message>
    <message>
        <source>&amp;2 Ordina numeri - cresc.</source>
        <translation>&amp;2  Order numbers - up</translation>
    </message>
    <message>
        <source>&amp;3   Ordina numeri - decresc.</source>
        <translation>&amp;3  Order numbers - largest first</translation>
    </message>
    <message>
        <source>&amp;3 Ordina num. decresc.</source>
        <translation>&amp;3  Order numbers - down</translation>
    </message>
    <message>
        <source>&amp;4    Scrivi il numero in cifre</source>
        <translation>&amp;4  Write the number in digits</translation>
    </message>
    <message>
        <source>&amp;4         Scrivi  in cifre</source>
        <translation>&amp;4  Write in digits</translation>
    </message>
    <message>
        <source>&amp;5   Scrivi il numero in lettere</source>
        <translation>&amp;5  Write the number in words</translation>
    </message>
    <message>
        <source>&amp;5      Scrivi   in lettere</source>
        <translation>&amp;5  Write in words</translation>
    </message>
    <message>
        <source>&amp;6   Forma numeri con le dita</source>
        <translation>&amp;6  Make numbers with fingers</translation>
    </message>
    <message>
        <source>&amp;6  Forma num. con dita</source>
        <translation>&amp;6  Numbers with fingers</translation>
    </message>
    <message>
        <source>&amp;7              Aggiungi le dita</source>
        <translation>&amp;7  Add the fingers</translation>
    </message>
    <message>
        <source>&amp;7       Aggiungi le dita</source>
        <translation>&amp;7  Add the fingers</translation>
    </message>
    <message>
        <source>&amp;8   Forma num. con carte - 1</source>
        <translation>&amp;8  Numbers with cards - 1</translation>
    </message>
    <message>
        <source>&amp;8 Forma n. con carte - 1</source>
        <translation>&amp;8  Numbers with cards - 1</translation>
    </message>
    <message>
        <source>&amp;9   Forma num. con carte - 2</source>
        <translation>&amp;9  Numbers with cards - 2</translation>
    </message>
    <message>
        <source>&amp;9 Forma n. con carte - 2</source>
        <translation>&amp;9  Numbers with cards - 2</translation>
    </message>
    <message>
        <source>&amp;0      Forma il numero 4</source>
        <translation>&amp;0  Make the number 4</translation>
    </message>
    <message>
        <source>&amp;0   Forma il numero 4</source>
        <translation>&amp;0  Make the number 4</translation>
    </message>
    <message>
        <source>&amp;1       Forma il numero 5</source>
        <translation>&amp;1  Make the number 5</translation>
    </message>
    <message>
        <source>&amp;1  Forma il numero 5</source>
        <translation>&amp;1  Make the number 5</translation>
    </message>
    <message>
        <source>&amp;2       Forma il numero 6</source>
        <translation>&amp;2  Make the number 6</translation>
    </message>
    <message>
        <source>&amp;2   Forma il numero 6</source>
        <translation>&amp;2  Make the number 6</translation>
    </message>
    <message>
        <source>&amp;3     Forma il numero 7</source>
        <translation>&amp;3  Make the number 7</translation>
    </message>
    <message>
        <source>&amp;3  Forma il numero  7</source>
        <translation>&amp;3  Make the number 7</translation>
    </message>
    <message>
        <source>&amp;4      Forma il numero 8</source>
        <translation>&amp;4  Make the number 8</translation>
    </message>
    <message>
        <source>&amp;4  Forma il numero 8</source>
        <translation>&amp;4  Make the number 8</translation>
    </message>
    <message>
        <source>&amp;5     Forma il numero 9</source>
        <translation>&amp;5  Make the number 9</translation>
    </message>
    <message>
        <source>&amp;5 Forma il numero 9</source>
        <translation>&amp;5  Make the number 9</translation>
    </message>
    <message>
        <source>&amp;6      Forma i numeri - 1</source>
        <translation>&amp;6  Make the numbers - 1</translation>
    </message>
    <message>
        <source>&amp;6   Forma i numeri - 1</source>
        <translation>&amp;6  Make the numbers - 1</translation>
    </message>
    <message>
        <source>&amp;7         Forma i numeri - 2</source>
        <translation>&amp;7  Make the numbers - 2</translation>
    </message>
    <message>
        <source>&amp;7   Forma i numeri - 2</source>
        <translation>&amp;7  Make the numbers - 2</translation>
    </message>
    <message>
        <source>&amp;8          Trova la somma</source>
        <translation>&amp;8  Find the sum</translation>
    </message>
    <message>
        <source>&amp;8  Trova la somma</source>
        <translation>&amp;8  Find the sum</translation>
    </message>
    <message>
        <source>&amp;9   Trova un addendo</source>
        <translation>&amp;9  Find an addend</translation>
    </message>
    <message>
        <source>&amp;9 Trova un addendo</source>
        <translation>&amp;9  Find an addend</translation>
    </message>
    <message>
        <source>&amp;0        Addizioni miste</source>
        <translation>&amp;0  Mixed additions</translation>
    </message>
    <message>
        <source>&amp;0   Addizioni miste</source>
        <translation>&amp;0  Mixed additions</translation>
    </message>
    <message>
        <source>&amp;1         Trova il resto</source>
        <translation>&amp;1  Find the difference</translation>
    </message>
    <message>
        <source>&amp;1    Trova il resto</source>
        <translation>&amp;1  Find the difference</translation>
    </message>
    <message>
        <source>&amp;2      Trova il sottraendo</source>
        <translation>&amp;2  Find the number taken away</translation>
    </message>
    <message>
        <source>&amp;3     Trova il minuendo</source>
        <translation>&amp;3  Find the starting number</translation>
    </message>
    <message>
        <source>&amp;3   Trova il minuendo</source>
        <translation>&amp;3  Find the starting number</translation>
    </message>
    <message>
        <source>&amp;4    Sottrazioni miste</source>
        <translation>&amp;4  Mixed subtractions</translation>
    </message>
    <message>
        <source>&amp;4     Sottrazioni miste</source>
        <translation>&amp;4  Mixed subtractions</translation>
    </message>
    <message>
        <source>&amp;5      Numeri Ordinali - colora</source>
        <translation>&amp;5  Ordinal numbers - colour</translation>
    </message>
    <message>
        <source>&amp;5  Num. Ordinali-colora</source>
        <translation>&amp;5  Ordinals - colour</translation>
    </message>
    <message>
        <source>&amp;6  Riordina numeri ordinali</source>
        <translation>&amp;6  Reorder ordinal numbers</translation>
    </message>
    <message>
        <source>&amp;6   Riordina num. ord.</source>
        <translation>&amp;6  Reorder ordinals</translation>
    </message>
    <message>
        <source>&amp;7    Numeri Ordinali - il posto</source>
        <translation>&amp;7  Ordinal numbers - the place</translation>
    </message>
    <message>
        <source>&amp;7   Num. ordinali il posto</source>
        <translation>&amp;7  Ordinals - the place</translation>
    </message>
    <message>
        <source>Azzera conteggio</source>
        <translation>Reset the count</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>contalino::classroom</name>
    <message>
        <source>Un&apos;altra modifica di %1 è in corso da un altro computer o strumento dell&apos;insegnante: riprova tra poco.</source>
        <translation>Another change of %1 is being made from another computer or teacher&apos;s tool: try again soon.</translation>
    </message>
    <message>
        <source>%1 sta usando Contalino proprio adesso: riprova quando ha finito.</source>
        <translation>%1 is using Contalino right now: try again when they have finished.</translation>
    </message>
    <message>
        <source>Non riesco a spostare la cartella %1: non si può togliere dalla cartella %2 (%3). Non ho spostato niente.</source>
        <translation>I cannot move the folder %1: it cannot be taken out of the folder %2 (%3). I have moved nothing.</translation>
    </message>
    <message>
        <source>Non riesco a spostare la cartella %1 (%2).</source>
        <translation>I cannot move the folder %1 (%2).</translation>
    </message>
    <message>
        <source>Non riesco a scrivere la figura di %1 (%2).</source>
        <translation>I cannot write %1&apos;s picture (%2).</translation>
    </message>
    <message>
        <source>%1 non è la cartella di un bambino.</source>
        <translation>%1 is not a child&apos;s folder.</translation>
    </message>
    <message>
        <source>Nella classe c&apos;è già un bambino che si chiama %1.</source>
        <translation>There is already a child called %1 in the class.</translation>
    </message>
    <message>
        <source>Non riesco a scrivere il nome nella cartella %1 (%2).</source>
        <translation>I cannot write the name in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>Le figure vanno da 1 a %1.</source>
        <translation>The pictures go from 1 to %1.</translation>
    </message>
    <message>
        <source>La figura %1 (%2) è già di %3.</source>
        <translation>The picture %1 (%2) already belongs to %3.</translation>
    </message>
    <message>
        <source>Non riesco a scrivere la figura nella cartella %1 (%2).</source>
        <translation>I cannot write the picture in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>%1 non è la cartella di un bambino di una classe.</source>
        <translation>%1 is not the folder of a child of a class.</translation>
    </message>
    <message>
        <source>Non riesco a creare la cartella «%1» nella classe (%2).</source>
        <translation>I cannot make the folder &quot;%1&quot; in the class (%2).</translation>
    </message>
    <message>
        <source>Tra i bambini tolti dalla classe non c&apos;è %1.</source>
        <translation>%1 is not among the children taken out of the class.</translation>
    </message>
    <message>
        <source>Nella classe c&apos;è già un bambino che si chiama %1: cambiagli nome prima.</source>
        <translation>There is already a child called %1 in the class: change their name first.</translation>
    </message>
    <message>
        <source>La classe %1 non c&apos;è.</source>
        <translation>The class %1 is not there.</translation>
    </message>
    <message>
        <source>%1 è la cartella di un bambino, non una classe.</source>
        <translation>%1 is a child&apos;s folder, not a class.</translation>
    </message>
    <message>
        <source>%1 è già in quella classe.</source>
        <translation>%1 is already in that class.</translation>
    </message>
    <message>
        <source>%1 non è una classe: una classe è una cartella vuota o con le cartelle dei bambini. Non ho spostato niente.</source>
        <translation>%1 is not a class: a class is an empty folder or one with the children&apos;s folders. I have moved nothing.</translation>
    </message>
    <message>
        <source>Nella classe %1 c&apos;è già un bambino che si chiama %2.</source>
        <translation>There is already a child called %2 in the class %1.</translation>
    </message>
    <message>
        <source>Scrivi il nome della classe (per esempio 1A).</source>
        <translation>Write the name of the class (for example 1A).</translation>
    </message>
    <message>
        <source>La cartella %1 non c&apos;è.</source>
        <translation>The folder %1 is not there.</translation>
    </message>
    <message>
        <source>%1 è la cartella di un bambino, non quella delle classi della scuola.</source>
        <translation>%1 is a child&apos;s folder, not the folder of the school&apos;s classes.</translation>
    </message>
    <message>
        <source>%1 è già una classe: scegli la cartella che contiene le classi.</source>
        <translation>%1 is already a class: choose the folder that holds the classes.</translation>
    </message>
    <message>
        <source>In %1 c&apos;è già «%2».</source>
        <translation>There is already &quot;%2&quot; in %1.</translation>
    </message>
    <message>
        <source>Non riesco a creare la classe in %1 (%2).</source>
        <translation>I cannot make the class in %1 (%2).</translation>
    </message>
    <message>
        <source>La cartella della classe %1 non si raggiunge (%2).</source>
        <translation>The class&apos;s folder %1 cannot be reached (%2).</translation>
    </message>
    <message>
        <source>il file dell&apos;alunno non si può leggere</source>
        <translation>the pupil&apos;s file cannot be read</translation>
    </message>
    <message>
        <source>manca il file dell&apos;alunno</source>
        <translation>the pupil&apos;s file is missing</translation>
    </message>
    <message>
        <source>il file dell&apos;alunno non porta la firma di Contalino</source>
        <translation>the pupil&apos;s file does not carry Contalino&apos;s signature</translation>
    </message>
    <message>
        <source>il file dell&apos;alunno non ha un nome</source>
        <translation>the pupil&apos;s file has no name</translation>
    </message>
    <message>
        <source>non è la cartella di un bambino</source>
        <translation>it is not a child&apos;s folder</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è una cartella o un file speciale: cancellalo perché il bambino possa lavorare</source>
        <translation>there is a folder or a special file where the file %1 should be: delete it so that the child can work</translation>
    </message>
    <message>
        <source>la cartella %1 non si può leggere (%2)</source>
        <translation>the folder %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>il file dell&apos;alunno è un collegamento che non porta a niente</source>
        <translation>the pupil&apos;s file is a link that goes nowhere</translation>
    </message>
    <message>
        <source>Scrivi il nome del gruppo.</source>
        <translation>Write the group&apos;s name.</translation>
    </message>
    <message>
        <source>Le cartelle di questi bambini hanno nomi che il file dei gruppi non può tenere.</source>
        <translation>These children&apos;s folders have names the groups&apos; file cannot hold.</translation>
    </message>
    <message>
        <source>I gruppi della classe non si sono potuti scrivere (%1).</source>
        <translation>The class&apos;s groups could not be written (%1).</translation>
    </message>
    <message>
        <source>La storia della classe nomina un file fuori dalla classe: non cambio niente.</source>
        <translation>The class&apos;s history names a file outside the class: I change nothing.</translation>
    </message>
    <message>
        <source>Non annullo «%1»: %2 è stato cambiato dopo, da un&apos;altra finestra o da un altro programma. Non ho cambiato niente.</source>
        <translation>I do not undo “%1”: %2 was changed afterwards, by another window or another program. I have changed nothing.</translation>
    </message>
    <message>
        <source>Non rifaccio «%1»: %2 è stato cambiato dopo, da un&apos;altra finestra o da un altro programma. Non ho cambiato niente.</source>
        <translation>I do not redo “%1”: %2 was changed afterwards, by another window or another program. I have changed nothing.</translation>
    </message>
    <message>
        <source>«%1» non si è potuto annullare tutto (%2).</source>
        <translation>“%1” could not be undone whole (%2).</translation>
    </message>
    <message>
        <source>«%1» non si è potuto rifare tutto (%2).</source>
        <translation>“%1” could not be redone whole (%2).</translation>
    </message>
    <message>
        <source>Annullato: %1.</source>
        <translation>Undone: %1.</translation>
    </message>
    <message>
        <source>Rifatto: %1.</source>
        <translation>Redone: %1.</translation>
    </message>
    <message>
        <source>Non c&apos;è niente da annullare nella storia della classe.</source>
        <translation>There is nothing to undo in the class&apos;s history.</translation>
    </message>
    <message>
        <source>Non c&apos;è niente da rifare nella storia della classe.</source>
        <translation>There is nothing to redo in the class&apos;s history.</translation>
    </message>
    <message>
        <source>Non riesco a spostare %1 (%2).</source>
        <translation>I cannot move %1 (%2).</translation>
    </message>
    <message>
        <source>Non cambio «%1»: la storia della classe %2 non ha questo spostamento. Non ho cambiato niente.</source>
        <translation>I am not changing “%1”: the history of the class %2 does not hold this move. I changed nothing.</translation>
    </message>
    <message>
        <source>Non annullo «%1»: nella classe %2 ci sono modifiche fatte dopo; annulla prima quelle, nella classe %2. Non ho cambiato niente.</source>
        <translation>I am not undoing “%1”: the class %2 has changes made afterwards; undo those first, in the class %2. I changed nothing.</translation>
    </message>
    <message>
        <source>Non rifaccio «%1»: nella classe %2 c&apos;è prima un&apos;altra modifica da rifare. Non ho cambiato niente.</source>
        <translation>I am not redoing “%1”: the class %2 has another change to redo first. I changed nothing.</translation>
    </message>
    <message>
        <source>Non cambio «%1»: %2 sta usando Contalino proprio adesso. Riprova quando ha finito.</source>
        <translation>I am not changing “%1”: %2 is using Contalino right now. Try again when they have finished.</translation>
    </message>
</context>
<context>
    <name>contalino::classroom::ClassStep</name>
    <message>
        <source>Un&apos;altra modifica della classe %1 è in corso: riprova tra poco.</source>
        <translation>Another change of the class %1 is being made: try again soon.</translation>
    </message>
    <message>
        <source>%1: è già nella classe</source>
        <translation>%1: already in the class</translation>
    </message>
    <message>
        <source>%1 ha la stessa figura di %2 (%3)</source>
        <translation>%1 has the same picture as %2 (%3)</translation>
    </message>
    <message>
        <source>un altro bambino</source>
        <translation>another child</translation>
    </message>
    <message>
        <source>%1: non sono riuscito a creare la sua cartella %2 (%3)</source>
        <translation>%1: I could not make their folder %2 (%3)</translation>
    </message>
</context>
<context>
    <name>contalino::classroom::HistoryCapture</name>
    <message>
        <source>La modifica è fatta, ma la storia della classe non si è potuta scrivere (%1): non si potrà annullare.</source>
        <translation>The change is made, but the class&apos;s history could not be written (%1): it cannot be undone.</translation>
    </message>
    <message>
        <source>La modifica è fatta, ma la storia della classe %1 non si è potuta scrivere (%2).</source>
        <translation>The change is made, but the history of the class %1 could not be written (%2).</translation>
    </message>
</context>
<context>
    <name>contalino::classroom::HistoryEntry</name>
    <message>
        <source>Nome di %1, %2</source>
        <translation>Name of %1, %2</translation>
    </message>
    <message>
        <source>Figura di %1, %2</source>
        <translation>Picture of %1, %2</translation>
    </message>
    <message>
        <source>Gruppo «%1», %2</source>
        <translation>Group “%1”, %2</translation>
    </message>
    <message>
        <source>Obiettivi di %1, %2</source>
        <translation>Targets of %1, %2</translation>
    </message>
    <message>
        <source>Obiettivi di %1 bambini, %2</source>
        <translation>Targets of %1 children, %2</translation>
    </message>
    <message>
        <source>Aiuti di %1, %2</source>
        <translation>Aids of %1, %2</translation>
    </message>
    <message>
        <source>Lingua di %1, %2</source>
        <translation>Language of %1, %2</translation>
    </message>
    <message>
        <source>Nuova settimana di %1, %2</source>
        <translation>New week of %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Nuova settimana di %n bambini, %1</source>
        <translation>
            <numerusform>New week of %n child, %1</numerusform>
            <numerusform>New week of %n children, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tolto dalla classe: %1, %2</source>
        <translation>Taken out of the class: %1, %2</translation>
    </message>
    <message>
        <source>Rimesso nella classe: %1, %2</source>
        <translation>Put back into the class: %1, %2</translation>
    </message>
    <message>
        <source>Spostato nella classe %1: %2, %3</source>
        <translation>Moved to the class %1: %2, %3</translation>
    </message>
    <message>
        <source>Arrivato dalla classe %1: %2, %3</source>
        <translation>Arrived from the class %1: %2, %3</translation>
    </message>
    <message>
        <source>Percorso da solo di %1, %2</source>
        <translation>Self-moving path of %1, %2</translation>
    </message>
    <message>
        <source>Proposte accettate per %1, %2</source>
        <translation>Proposals accepted for %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Proposte accettate per %n bambini, %1</source>
        <translation>
            <numerusform>Proposals accepted for %n child, %1</numerusform>
            <numerusform>Proposals accepted for %n children, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Esercizio nuovo da solo per %1, %2</source>
        <translation>New exercise added by the path for %1, %2</translation>
    </message>
    <message>
        <source>Obiettivi di prima per %1, %2</source>
        <translation>Earlier targets back for %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Obiettivi di prima per %n bambini, %1</source>
        <translation>
            <numerusform>Earlier targets back for %n child, %1</numerusform>
            <numerusform>Earlier targets back for %n children, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>contalino::disco</name>
    <message>
        <source>crea vuole CARTELLA e NOME</source>
        <translation>crea needs FOLDER and NAME</translation>
    </message>
    <message>
        <source>Dischetto di %1 pronto.</source>
        <translation>%1&apos;s disk is ready.</translation>
    </message>
    <message>
        <source>imposta vuole CARTELLA PAGINA INDICE RICHIESTI PERCENTUALE [SECONDI]</source>
        <translation>imposta needs FOLDER PAGE INDEX REQUIRED PERCENTAGE [SECONDS]</translation>
    </message>
    <message>
        <source>pagina o indice non validi</source>
        <translation>page or index not valid</translation>
    </message>
    <message>
        <source>le risposte richieste vanno da %1 a %2</source>
        <translation>the answers required go from %1 to %2</translation>
    </message>
    <message>
        <source>la percentuale va da %1 a %2</source>
        <translation>the percentage goes from %1 to %2</translation>
    </message>
    <message>
        <source>i secondi vanno da %1 a %2</source>
        <translation>the seconds go from %1 to %2</translation>
    </message>
    <message>
        <source>Impostato: %1</source>
        <translation>Set: %1</translation>
    </message>
    <message>
        <source>%1 non è più nella classe: la sua cartella ora è %2 (con «contalino-disco rimetti» torna nella classe).</source>
        <translation>%1 is no longer in the class: their folder is now %2 (&quot;contalino-disco rimetti&quot; puts them back).</translation>
    </message>
    <message>
        <source>togli vuole CARTELLA PAGINA INDICE (un esercizio) o CARTELLA (un bambino della classe)</source>
        <translation>togli needs FOLDER PAGE INDEX (an exercise) or FOLDER (a child of the class)</translation>
    </message>
    <message>
        <source>Tolto dal percorso.</source>
        <translation>Taken off the path.</translation>
    </message>
    <message>
        <source>annulla vuole CARTELLA</source>
        <translation>annulla needs FOLDER</translation>
    </message>
    <message>
        <source>Non c&apos;è nessuna modifica degli obiettivi da annullare.</source>
        <translation>There is no change of targets to undo.</translation>
    </message>
    <message>
        <source>Annullo %1.</source>
        <translation>Undoing %1.</translation>
    </message>
    <message>
        <source>Si può annullare anche questo: «contalino-disco annulla» di nuovo rimette quelli di prima.</source>
        <translation>This can be undone too: &quot;contalino-disco annulla&quot; again puts back the ones before.</translation>
    </message>
    <message>
        <source>--pdf, --ods e --csv vogliono il nome del file</source>
        <translation>--pdf, --ods and --csv need the name of the file</translation>
    </message>
    <message>
        <source>resoconto vuole CARTELLA [--pdf FILE] [--ods FILE] [--csv FILE]</source>
        <translation>resoconto needs FOLDER [--pdf FILE] [--ods FILE] [--csv FILE]</translation>
    </message>
    <message>
        <source>Alunno: %1</source>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>p.%1 %2  problemi con i file di questo esercizio: %3</source>
        <translation>p.%1 %2  problems with this exercise&apos;s files: %3</translation>
    </message>
    <message>
        <source>p.%1 %2  obiettivo %3</source>
        <translation>p.%1 %2  target %3</translation>
    </message>
    <message>
        <source>; ultimo: %1 il %2 (%3)</source>
        <translation>; last: %1 on %2 (%3)</translation>
    </message>
    <message>
        <source>; barra %1%, %2</source>
        <translation>; bar %1%, %2</translation>
    </message>
    <message>
        <source>Resoconto scritto in %1</source>
        <translation>Report written to %1</translation>
    </message>
    <message>
        <source>Foglio di calcolo scritto in %1</source>
        <translation>Spreadsheet written to %1</translation>
    </message>
    <message>
        <source>classe vuole CARTELLA [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]</source>
        <translation>classe needs FOLDER [--tutti] [--pdf FILE] [--ods FILE] [--csv FILE]</translation>
    </message>
    <message>
        <source>la cartella della classe %1 non si raggiunge (%2)</source>
        <translation>the class&apos;s folder %1 cannot be reached (%2)</translation>
    </message>
    <message>
        <source>%1 non è la cartella di una classe</source>
        <translation>%1 is not a class&apos;s folder</translation>
    </message>
    <message>
        <source>la cartella di 1 bambino ha un problema (vedi la tabella)</source>
        <translation>1 child&apos;s folder has a problem (see the table)</translation>
    </message>
    <message>
        <source>le cartelle di %1 bambini hanno un problema (vedi la tabella)</source>
        <translation>the folders of %1 children have a problem (see the table)</translation>
    </message>
    <message>
        <source>aggiungi vuole CARTELLA e almeno un NOME</source>
        <translation>aggiungi needs FOLDER and at least one NAME</translation>
    </message>
    <message>
        <source>la cartella %1 non c&apos;è</source>
        <translation>the folder %1 is not there</translation>
    </message>
    <message>
        <source>%1 è il dischetto di un alunno, non una classe</source>
        <translation>%1 is a pupil&apos;s disk, not a class</translation>
    </message>
    <message>
        <source>Aggiunto: %1</source>
        <translation>Added: %1</translation>
    </message>
    <message>
        <source>non aggiunto %1</source>
        <translation>not added %1</translation>
    </message>
    <message>
        <source>Attenzione: le %1 figure sono già tutte di qualcuno: %2. Su «Chi sei?» questi bambini si riconoscono dal nome.</source>
        <translation>Note: the %1 pictures all belong to someone already: %2. On &quot;Who are you?&quot; these children know themselves by their name.</translation>
    </message>
    <message>
        <source>rimetti vuole CLASSE [NOME]</source>
        <translation>rimetti needs CLASS [NAME]</translation>
    </message>
    <message>
        <source>Nessun bambino tolto da questa classe.</source>
        <translation>No child has been taken out of this class.</translation>
    </message>
    <message>
        <source>%1 (tolto il %2)</source>
        <translation>%1 (taken out on %2)</translation>
    </message>
    <message>
        <source>%1 è di nuovo nella classe (%2).</source>
        <translation>%1 is in the class again (%2).</translation>
    </message>
    <message>
        <source>rinomina vuole CARTELLA e NOME</source>
        <translation>rinomina needs FOLDER and NAME</translation>
    </message>
    <message>
        <source>Ora si chiama %1.</source>
        <translation>Now called %1.</translation>
    </message>
    <message>
        <source>sposta vuole CARTELLA e CLASSE</source>
        <translation>sposta needs FOLDER and CLASS</translation>
    </message>
    <message>
        <source>%1 ora è nella classe %2 (%3).</source>
        <translation>%1 is now in the class %2 (%3).</translation>
    </message>
    <message>
        <source>figura vuole CARTELLA [N]</source>
        <translation>figura needs FOLDER [N]</translation>
    </message>
    <message>
        <source>le figure vanno da 1 a %1</source>
        <translation>the pictures go from 1 to %1</translation>
    </message>
    <message>
        <source>La figura di %1 ora è %2 (%3).</source>
        <translation>%1&apos;s picture is now %2 (%3).</translation>
    </message>
    <message>
        <source>%1 non è la cartella di un bambino</source>
        <translation>%1 is not a child&apos;s folder</translation>
    </message>
    <message>
        <source>La figura di %1 è %2 (%3).</source>
        <translation>%1&apos;s picture is %2 (%3).</translation>
    </message>
    <message>
        <source>%1 non ha ancora una figura.</source>
        <translation>%1 has no picture yet.</translation>
    </message>
    <message>
        <source>Libere nella classe: %1</source>
        <translation>Free in the class: %1</translation>
    </message>
    <message>
        <source>nessuna (le %1 figure sono già tutte di qualcuno)</source>
        <translation>none (the %1 pictures all belong to someone already)</translation>
    </message>
    <message>
        <source>lingue non vuole altro</source>
        <translation>lingue needs nothing else</translation>
    </message>
    <message>
        <source>aiuti vuole CARTELLA</source>
        <translation>aiuti needs FOLDER</translation>
    </message>
    <message>
        <source>--lingua vuole no o la lingua del programma per il bambino: %1</source>
        <translation>--lingua needs no or the program&apos;s language for the child: %1</translation>
    </message>
    <message>
        <source>--lingua-di-casa vuole no o il codice di una lingua (contalino-disco lingue le elenca)</source>
        <translation>--lingua-di-casa needs no or the code of a language (contalino-disco lingue lists them)</translation>
    </message>
    <message>
        <source>--lingua-di-casa-quando vuole sempre o errore</source>
        <translation>--lingua-di-casa-quando needs sempre or errore</translation>
    </message>
    <message>
        <source>--voce vuole si o no</source>
        <translation>--voce needs si or no</translation>
    </message>
    <message>
        <source>--scansione vuole no, uno o due</source>
        <translation>--scansione needs no, uno or due</translation>
    </message>
    <message>
        <source>--tasti vuole spazio, invio o tutti</source>
        <translation>--tasti needs spazio, invio or tutti</translation>
    </message>
    <message>
        <source>--suono-passo vuole no, suono o voce</source>
        <translation>--suono-passo needs no, suono or voce</translation>
    </message>
    <message>
        <source>--passo vuole i secondi di un passo, da 0,5 a 5</source>
        <translation>--passo needs the seconds of a step, from 0.5 to 5</translation>
    </message>
    <message>
        <source>--accetta vuole i secondi per cui il sensore va tenuto premuto, da 0 a 2</source>
        <translation>--accetta needs the seconds the switch must be held down for, from 0 to 2</translation>
    </message>
    <message>
        <source>--ignora vuole i secondi in cui, dopo una pressione, le altre non contano, da 0 a 2</source>
        <translation>--ignora needs the seconds after a press in which other presses do not count, from 0 to 2</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>Aiuti di %1: %2.</source>
        <translation>Aids of %1: %2.</translation>
    </message>
    <message>
        <source>nuova-settimana vuole CARTELLA</source>
        <translation>nuova-settimana needs FOLDER</translation>
    </message>
    <message>
        <source>%1 non è né un dischetto né una classe</source>
        <translation>%1 is neither a disk nor a class</translation>
    </message>
    <message>
        <source>non riesco a scrivere nella cartella %1 (%2). %3</source>
        <translation>I cannot write in the folder %1 (%2). %3</translation>
    </message>
    <message>
        <source>non riesco a scrivere sul dischetto (%1)</source>
        <translation>I cannot write on the disk (%1)</translation>
    </message>
    <message>
        <source>non riesco a scrivere sul dischetto %1 (%2)</source>
        <translation>I cannot write on the disk %1 (%2)</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1 (prova --help)</source>
        <translation>unknown command: %1 (try --help)</translation>
    </message>
    <message>
        <source>proposte vuole CARTELLA [--accetta [N...]], N il numero di una proposta</source>
        <translation>proposte wants FOLDER [--accetta [N...]], N the number of a proposal</translation>
    </message>
    <message>
        <source>i numeri delle proposte vanno dopo --accetta</source>
        <translation>the numbers of the proposals go after --accetta</translation>
    </message>
    <message>
        <source>%1: nessuna proposta (%2).</source>
        <translation>%1: no proposal (%2).</translation>
    </message>
    <message>
        <source>%1: nessuna proposta.</source>
        <translation>%1: no proposal.</translation>
    </message>
    <message>
        <source>non c&apos;è la proposta %1 (sono %2)</source>
        <translation>there is no proposal %1 (there are %2)</translation>
    </message>
    <message>
        <source>Per accettarle: contalino-disco proposte CARTELLA --accetta (tutte) o --accetta N... (solo quelle).</source>
        <translation>To accept them: contalino-disco proposte FOLDER --accetta (all) or --accetta N... (only those).</translation>
    </message>
    <message>
        <source>%1 per %2: «contalino-disco annulla» le toglie tutte.</source>
        <translation>%1 for %2: «contalino-disco annulla» takes them all back.</translation>
    </message>
    <message>
        <source>Accettata %1 proposta</source>
        <translation>Accepted %1 proposal</translation>
    </message>
    <message>
        <source>Accettate %1 proposte</source>
        <translation>Accepted %1 proposals</translation>
    </message>
    <message>
        <source>%1 bambino</source>
        <translation>%1 child</translation>
    </message>
    <message>
        <source>%1 bambini</source>
        <translation>%1 children</translation>
    </message>
    <message>
        <source>passo vuole CARTELLA [--da-solo si|no] [--nuovi N], N da 1 a %1</source>
        <translation>passo wants FOLDER [--da-solo si|no] [--nuovi N], N from 1 to %1</translation>
    </message>
    <message>
        <source>Il percorso: %1.</source>
        <translation>The path: %1.</translation>
    </message>
    <message>
        <source>storia vuole CLASSE [annulla|ripeti]</source>
        <translation>storia wants CLASS [annulla|ripeti]</translation>
    </message>
    <message>
        <source>Nessuna modifica ancora.</source>
        <translation>No change yet.</translation>
    </message>
    <message>
        <source>%1 (annullata)</source>
        <translation>%1 (undone)</translation>
    </message>
</context>
<context>
    <name>contalino::disk</name>
    <message>
        <source>il nome non può essere vuoto</source>
        <translation>the name cannot be empty</translation>
    </message>
    <message>
        <source>il nome può avere al massimo %1 caratteri</source>
        <translation>the name can have at most %1 characters</translation>
    </message>
    <message>
        <source>il nome non può contenere virgolette né andare a capo</source>
        <translation>the name cannot hold quotation marks or line breaks</translation>
    </message>
    <message>
        <source>il nome contiene caratteri che non sono lettere</source>
        <translation>the name holds characters that are not letters</translation>
    </message>
</context>
<context>
    <name>contalino::teacher</name>
    <message>
        <source>Non riesco a scrivere gli aiuti nella cartella %1 (%2).</source>
        <translation>I cannot write the aids in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>%1 (pag. %2)</source>
        <translation>%1 (p. %2)</translation>
    </message>
    <message>
        <source>Il dischetto non è più raggiungibile.</source>
        <translation>The disk can no longer be reached.</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Il file %1 non si può aprire.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Il file %1 finisce a metà: manca una parte.</source>
        <translation>The file %1 ends half-way: a part is missing.</translation>
    </message>
    <message>
        <source>Nel file %1 c&apos;è un valore che non è un numero valido.</source>
        <translation>The file %1 holds a value that is not a valid number.</translation>
    </message>
    <message>
        <source>Nel file %1 c&apos;è un numero troppo grande.</source>
        <translation>The file %1 holds a number that is too large.</translation>
    </message>
    <message>
        <source>Nel file %1 mancano delle virgolette di chiusura.</source>
        <translation>The file %1 lacks closing quotation marks.</translation>
    </message>
    <message>
        <source>Il file %1 è troppo lungo per essere un file di Contalino.</source>
        <translation>The file %1 is too long to be one of Contalino&apos;s files.</translation>
    </message>
    <message>
        <source>non nel percorso</source>
        <translation>not on the path</translation>
    </message>
    <message>
        <source>da controllare</source>
        <translation>to check</translation>
    </message>
    <message>
        <source>da fare</source>
        <translation>to do</translation>
    </message>
    <message>
        <source>da superare</source>
        <translation>to pass</translation>
    </message>
    <message>
        <source>Il nome dell&apos;alunno non va bene: %1.</source>
        <translation>The pupil&apos;s name will not do: %1.</translation>
    </message>
    <message>
        <source>le risposte esatte richieste (%1) vanno da %2 a %3.</source>
        <translation>the right answers required (%1) go from %2 to %3.</translation>
    </message>
    <message>
        <source>la percentuale per superarlo (%1) va da %2 a %3.</source>
        <translation>the percentage to pass it (%1) goes from %2 to %3.</translation>
    </message>
    <message>
        <source>La cartella del dischetto non c&apos;è più (%1).</source>
        <translation>The disk&apos;s folder is no longer there (%1).</translation>
    </message>
    <message>
        <source>Non riesco a scrivere l&apos;elenco delle modifiche della classe (%1).</source>
        <translation>I cannot write the list of the class&apos;s changes (%1).</translation>
    </message>
    <message>
        <source>%1: i suoi obiettivi sono cambiati dopo; li ho lasciati come sono.</source>
        <translation>%1: their targets changed afterwards; I have left them as they are.</translation>
    </message>
    <message>
        <source>%1: non sono riuscito a rimettere gli obiettivi di prima (%2).</source>
        <translation>%1: I could not put back the targets from before (%2).</translation>
    </message>
    <message>
        <source>Non c&apos;è nessuna modifica degli obiettivi da annullare.</source>
        <translation>There is no change of targets to undo.</translation>
    </message>
    <message>
        <source>Sono tornati gli obiettivi di prima per %1.</source>
        <translation>The targets from before are back for %1.</translation>
    </message>
    <message>
        <source>Sono tornati gli obiettivi di prima per %1 bambini: %2.</source>
        <translation>The targets from before are back for %1 children: %2.</translation>
    </message>
    <message>
        <source>Non riesco a conservare gli obiettivi di prima (%1): non ho cambiato niente.</source>
        <translation>I cannot keep the targets from before (%1): I have changed nothing.</translation>
    </message>
    <message>
        <source>%1: non sono riuscito a scrivere %2; il file di prima è rimasto com&apos;era.</source>
        <translation>%1: I could not write %2; the file from before is as it was.</translation>
    </message>
    <message>
        <source>1 esercizio tolto dal percorso</source>
        <translation>1 exercise taken off the path</translation>
    </message>
    <message>
        <source>%1 esercizi tolti dal percorso</source>
        <translation>%1 exercises taken off the path</translation>
    </message>
    <message>
        <source>1 aggiunto</source>
        <translation>1 added</translation>
    </message>
    <message>
        <source>%1 aggiunti</source>
        <translation>%1 added</translation>
    </message>
    <message>
        <source>1 cambiato</source>
        <translation>1 changed</translation>
    </message>
    <message>
        <source>%1 cambiati</source>
        <translation>%1 changed</translation>
    </message>
    <message>
        <source>nessun cambiamento</source>
        <translation>no change</translation>
    </message>
    <message>
        <source>«%1» va da %2 a %3: %4 non va bene.</source>
        <translation>&quot;%1&quot; goes from %2 to %3: %4 will not do.</translation>
    </message>
    <message>
        <source>%1 sta lavorando adesso su un computer: per ora la sua settimana non cambia.</source>
        <translation>%1 is working on a computer now: for the moment their week does not change.</translation>
    </message>
    <message>
        <source>%1 non ha ancora risultati da mettere in archivio.</source>
        <translation>%1 has no results to archive yet.</translation>
    </message>
    <message>
        <source>Non riesco a creare l&apos;archivio nella cartella di %1.</source>
        <translation>I cannot make the archive in %1&apos;s folder.</translation>
    </message>
    <message>
        <source>Nella cartella di %1 non sono riuscito a spostare in archivio: %2.</source>
        <translation>In %1&apos;s folder I could not move into the archive: %2.</translation>
    </message>
    <message>
        <source>Nuova settimana per %1: i risultati sono in %2.</source>
        <translation>New week for %1: the results are in %2.</translation>
    </message>
    <message>
        <source>settimana chiusa il %1</source>
        <translation>week closed on %1</translation>
    </message>
    <message>
        <source>bianco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>ancora lontano</source>
        <translation>still far</translation>
    </message>
    <message>
        <source>arancione</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>quasi (barra a metà)</source>
        <translation>nearly (bar half full)</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>da aiutare (%1 volte senza superarlo)</source>
        <translation>needs help (%1 times without passing it)</translation>
    </message>
    <message>
        <source>rosso</source>
        <translation>red</translation>
    </message>
    <message>
        <source>superato o fatto</source>
        <translation>passed or done</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>— non nel percorso</source>
        <translation>— not on the path</translation>
    </message>
    <message>
        <source>grigio</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>! file illeggibile</source>
        <translation>! unreadable file</translation>
    </message>
    <message>
        <source>lilla</source>
        <translation>lilac</translation>
    </message>
    <message>
        <source>superato %1%</source>
        <translation>passed %1%</translation>
    </message>
    <message>
        <source>da aiutare %1%</source>
        <translation>needs help %1%</translation>
    </message>
    <message>
        <source>da superare %1%</source>
        <translation>to pass %1%</translation>
    </message>
    <message>
        <source>la cartella %1 non si può leggere (%2)</source>
        <translation>the folder %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>Bambino</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>da aiutare</source>
        <translation>needs help</translation>
    </message>
    <message>
        <source>sì (%1)</source>
        <translation>yes (%1)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sì: </source>
        <translation>yes: </translation>
    </message>
    <message>
        <source>Obiettivo: </source>
        <translation>Target: </translation>
    </message>
    <message>
        <source>Fatto %1</source>
        <translation>Done %1</translation>
    </message>
    <message>
        <source>L&apos;ultima volta: %1 — %2</source>
        <translation>The last time: %1 — %2</translation>
    </message>
    <message>
        <source>Barra %1%: %2</source>
        <translation>Bar %1%: %2</translation>
    </message>
    <message>
        <source>… e altri %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Foglio %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>Non riesco a scrivere il foglio di calcolo in %1.</source>
        <translation>I cannot write the spreadsheet to %1.</translation>
    </message>
    <message>
        <source> in %1 s</source>
        <translation> in %1 s</translation>
    </message>
    <message>
        <source>, senza tempo</source>
        <translation>, no time limit</translation>
    </message>
    <message>
        <source>, soglia %1%</source>
        <translation>, threshold %1%</translation>
    </message>
    <message>
        <source>1 volta</source>
        <translation>1 time</translation>
    </message>
    <message>
        <source>%1 volte</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>%1 esatta</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>%1 esatte</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>%1 errore</source>
        <translation>%1 mistake</translation>
    </message>
    <message>
        <source>%1 errori</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>(nome mancante)</source>
        <translation>(name missing)</translation>
    </message>
    <message>
        <source>Contalino — resoconto di %1</source>
        <translation>Contalino — report of %1</translation>
    </message>
    <message>
        <source>Da controllare: </source>
        <translation>To check: </translation>
    </message>
    <message>
        <source> Legenda: </source>
        <translation> Key: </translation>
    </message>
    <message>
        <source>; «fatto»: barra piena.</source>
        <translation>; &quot;done&quot;: bar full.</translation>
    </message>
    <message>
        <source>, pagina %1 di %2</source>
        <translation>, page %1 of %2</translation>
    </message>
    <message>
        <source>%1 bambino</source>
        <translation>%1 child</translation>
    </message>
    <message>
        <source>%1 bambini</source>
        <translation>%1 children</translation>
    </message>
    <message>
        <source>Da aiutare</source>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>(pag. %1)</source>
        <translation>(p. %1)</translation>
    </message>
    <message>
        <source> e altri %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Il bambino</source>
        <translation>The child</translation>
    </message>
    <message>
        <source>%1 non ha ancora esercizi nel percorso.</source>
        <translation>%1 has no exercises on the path yet.</translation>
    </message>
    <message>
        <source> e un altro</source>
        <translation> and one more</translation>
    </message>
    <message>
        <source>%1 ha superato l&apos;esercizio del percorso. Complimenti!</source>
        <translation>%1 has passed the exercise of the path. Well done!</translation>
    </message>
    <message>
        <source>%1 ha superato tutti i %2 esercizi del percorso. Complimenti!</source>
        <translation>%1 has passed all %2 exercises of the path. Well done!</translation>
    </message>
    <message>
        <source>%1 deve ancora esercitarsi un po&apos; con %2, l&apos;esercizio del percorso.</source>
        <translation>%1 still needs a little practice with %2, the exercise of the path.</translation>
    </message>
    <message>
        <source>%1 non ha ancora superato nessuno dei %2 esercizi del percorso; deve ancora esercitarsi un po&apos; con %3.</source>
        <translation>%1 has not yet passed any of the %2 exercises of the path; still needs a little practice with %3.</translation>
    </message>
    <message>
        <source>%1 ha superato %2 dei %3 esercizi del percorso; deve ancora esercitarsi un po&apos; con %4.</source>
        <translation>%1 has passed %2 of the %3 exercises of the path; still needs a little practice with %4.</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Nel percorso</source>
        <translation>On the path</translation>
    </message>
    <message>
        <source>Esatte richieste</source>
        <translation>Right answers required</translation>
    </message>
    <message>
        <source>Soglia %</source>
        <translation>Threshold %</translation>
    </message>
    <message>
        <source>Tempo massimo (s)</source>
        <translation>Longest time (s)</translation>
    </message>
    <message>
        <source>Volte</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Ultime esatte</source>
        <translation>Last right</translation>
    </message>
    <message>
        <source>Ultimi errori</source>
        <translation>Last mistakes</translation>
    </message>
    <message>
        <source>Ultimi secondi</source>
        <translation>Last seconds</translation>
    </message>
    <message>
        <source>Ultima data</source>
        <translation>Last date</translation>
    </message>
    <message>
        <source>Barra %</source>
        <translation>Bar %</translation>
    </message>
    <message>
        <source>Esito</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Esercizi</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Volta</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Esatte</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Errori</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&lt;b&gt;Indice:&lt;/b&gt; &lt;a href=&apos;#dischetto&apos;&gt;Il dischetto di un bambino&lt;/a&gt; · &lt;a href=&apos;#obiettivi&apos;&gt;Gli obiettivi&lt;/a&gt; · &lt;a href=&apos;#risultati&apos;&gt;I risultati&lt;/a&gt; · &lt;a href=&apos;#classe&apos;&gt;La classe&lt;/a&gt; · &lt;a href=&apos;#chisei&apos;&gt;«Chi sei?»&lt;/a&gt; · &lt;a href=&apos;#lucchetto&apos;&gt;Un bambino, un computer&lt;/a&gt; · &lt;a href=&apos;#aiutare&apos;&gt;Da aiutare&lt;/a&gt; · &lt;a href=&apos;#bambino&apos;&gt;Il menu Bambino&lt;/a&gt; · &lt;a href=&apos;#settimana&apos;&gt;La settimana e l&apos;archivio&lt;/a&gt; · &lt;a href=&apos;#resoconti&apos;&gt;Resoconti e fogli di calcolo&lt;/a&gt; · &lt;a href=&apos;#aiuti&apos;&gt;Gli aiuti&lt;/a&gt; · &lt;a href=&apos;#computer&apos;&gt;La classe di un&apos;aula&lt;/a&gt;</source>
        <translation>&lt;b&gt;Contents:&lt;/b&gt; &lt;a href=&apos;#dischetto&apos;&gt;A child&apos;s disk&lt;/a&gt; · &lt;a href=&apos;#obiettivi&apos;&gt;The targets&lt;/a&gt; · &lt;a href=&apos;#risultati&apos;&gt;The results&lt;/a&gt; · &lt;a href=&apos;#classe&apos;&gt;The class&lt;/a&gt; · &lt;a href=&apos;#chisei&apos;&gt;“Who are you?”&lt;/a&gt; · &lt;a href=&apos;#lucchetto&apos;&gt;One child, one computer&lt;/a&gt; · &lt;a href=&apos;#aiutare&apos;&gt;Needs help&lt;/a&gt; · &lt;a href=&apos;#bambino&apos;&gt;The Child menu&lt;/a&gt; · &lt;a href=&apos;#settimana&apos;&gt;The week and the archive&lt;/a&gt; · &lt;a href=&apos;#resoconti&apos;&gt;Reports and spreadsheets&lt;/a&gt; · &lt;a href=&apos;#aiuti&apos;&gt;The aids&lt;/a&gt; · &lt;a href=&apos;#computer&apos;&gt;The class of a classroom&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Contalino per l&apos;insegnante&lt;/h1&gt;&lt;h2&gt;&lt;a name=&apos;dischetto&apos;&gt;&lt;/a&gt;Il dischetto di un bambino&lt;/h2&gt;&lt;p&gt;Il lavoro di un bambino sta in una cartella: una chiavetta, oppure la sua cartella nella classe. Per un bambino nuovo inserisci la chiavetta e scegli &lt;b&gt;Nuovo dischetto…&lt;/b&gt;; per aprirne uno scegli &lt;b&gt;Apri cartella…&lt;/b&gt; o la chiavetta nell&apos;elenco &lt;b&gt;Dischetto&lt;/b&gt;, che si aggiorna da solo quando ne inserisci una.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;obiettivi&apos;&gt;&lt;/a&gt;Gli obiettivi&lt;/h2&gt;&lt;p&gt;Nella scheda &lt;b&gt;Obiettivi&lt;/b&gt; spunta «Nel percorso» per gli esercizi che il bambino deve fare e scrivi quante risposte esatte servono (da %5 a %6), la soglia per passare alla pagina dopo (da %7 a %8%) e, se vuoi, il tempo massimo in secondi (da %9 a %10). Un numero fuori da questi limiti non viene preso: un avviso dice quali sono. Poi premi &lt;b&gt;Salva gli obiettivi&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Ogni modifica degli obiettivi, da qui o da &lt;tt&gt;contalino-disco&lt;/tt&gt;, conserva quelli di prima nella cartella &lt;tt&gt;Impostazionikvr/precedenti&lt;/tt&gt; del bambino: &lt;b&gt;File ▸ Annulla l&apos;ultima modifica degli obiettivi&lt;/b&gt; annulla l&apos;ultima modifica fatta, a un bambino o a un gruppo della classe, dopo aver detto quale. Anche l&apos;annullamento si può annullare: gli obiettivi che sostituisce restano conservati.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;risultati&apos;&gt;&lt;/a&gt;I risultati&lt;/h2&gt;&lt;p&gt;La scheda &lt;b&gt;Risultati&lt;/b&gt; mostra, pagina per pagina, ogni volta che il bambino ha finito un esercizio e la barra che vede nel suo percorso: rossa per quanto manca, verde per quanto ha fatto. Si aggiorna da sola mentre il bambino lavora. Per un esercizio fatto molte volte, un doppio clic su «… prima» mostra le volte più vecchie.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;classe&apos;&gt;&lt;/a&gt;La classe&lt;/h2&gt;&lt;p&gt;Una classe è una cartella (di solito sul server della scuola) con una cartella per bambino, fatta come un dischetto. Per cominciare scegli &lt;b&gt;File ▸ Nuova classe…&lt;/b&gt; (la cartella delle classi della scuola e il nome, per esempio 1A), oppure &lt;b&gt;Apri classe…&lt;/b&gt;, e poi &lt;b&gt;Aggiungi bambini…&lt;/b&gt;: scrivi o incolla i nomi, uno per riga. Se apri la cartella della scuola, che contiene più classi, ti viene chiesto quale aprire; la finestra riapre da sola l&apos;ultima classe usata.&lt;/p&gt;&lt;p&gt;La scheda &lt;b&gt;Classe&lt;/b&gt; ha un bambino per riga e un esercizio per colonna (quelli nel percorso di qualcuno, o tutti e 48). Il colore di ogni casella dice a che punto è il bambino (la legenda è sotto la tabella): &lt;b&gt;bianco&lt;/b&gt; «da fare» quando non l&apos;ha mai provato; &lt;b&gt;arancione&lt;/b&gt; «da superare» quando è ancora lontano; &lt;b&gt;giallo&lt;/b&gt; quando la barra è almeno a metà; &lt;b&gt;rosso&lt;/b&gt; «da aiutare» dopo 3 volte senza superarlo; &lt;b&gt;verde&lt;/b&gt; «superato», «fatto» quando la barra è piena; &lt;b&gt;grigio&lt;/b&gt; «—» quando non è nel suo percorso. Sopra la tabella ci sono i nomi dei bambini da aiutare; «Solo i bambini da aiutare» nasconde gli altri. Un doppio clic sul nome apre la cartella del bambino. Passa con il mouse su una casella per i numeri; un doppio clic apre i risultati del bambino proprio a quell&apos;esercizio. La tabella si aggiorna da sola mentre i bambini lavorano.&lt;/p&gt;&lt;p&gt;Per dare gli stessi obiettivi a più bambini selezionali nella tabella e scegli &lt;b&gt;Obiettivi ai selezionati…&lt;/b&gt;: scegli da dove prenderli, leggi che cosa cambia per ognuno (gli esercizi tolti sono segnalati) e conferma.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;chisei&apos;&gt;&lt;/a&gt;«Chi sei?»&lt;/h2&gt;&lt;p&gt;In una classe il bambino che sceglie &lt;b&gt;Percorso&lt;/b&gt; trova tutti i compagni: tocca il suo nome, accanto alla sua figura, e comincia. Ogni bambino della classe ha una figura diversa (ce ne sono %1), così chi non sa ancora leggere si riconosce, come dal contrassegno del suo armadietto.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;lucchetto&apos;&gt;&lt;/a&gt;Un bambino, un computer&lt;/h2&gt;&lt;p&gt;Mentre un bambino lavora, la sua cartella ha un lucchetto (il file nascosto &lt;tt&gt;%2&lt;/tt&gt;): un altro computer dell&apos;aula non lo può scegliere nello stesso momento, così i suoi risultati non si mescolano. Il lucchetto si rinnova ogni minuto; quello di un computer spento o bloccato si libera da solo dopo tre minuti. Finché un bambino lavora non lo si può spostare né togliere dalla classe, e la sua nuova settimana aspetta.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;aiutare&apos;&gt;&lt;/a&gt;Da aiutare&lt;/h2&gt;&lt;p&gt;La colonna &lt;b&gt;Da aiutare&lt;/b&gt; nomina, per ogni bambino, gli esercizi che ha provato tre volte o più senza superarli, con le volte e la barra («Dalla voce al grafema - 1: 3 volte, 40%»), e le cartelle che hanno un problema. Lo stesso elenco è nel resoconto della classe.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;bambino&apos;&gt;&lt;/a&gt;Il menu Bambino&lt;/h2&gt;&lt;p&gt;Scegli un bambino nella tabella (o fai clic con il tasto destro sulla sua riga) e poi &lt;b&gt;Bambino&lt;/b&gt;: &lt;b&gt;Cambia il nome…&lt;/b&gt; (la cartella resta com&apos;è); &lt;b&gt;Scegli la figura…&lt;/b&gt; (le figure grigie sono già di altri); &lt;b&gt;Sposta in un&apos;altra classe…&lt;/b&gt;, con tutto il suo lavoro; &lt;b&gt;Togli dalla classe…&lt;/b&gt;: non si cancella niente, la sua cartella va in «%3» dentro la classe, con la data; &lt;b&gt;Rimetti un bambino tolto…&lt;/b&gt; lo fa tornare.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;settimana&apos;&gt;&lt;/a&gt;La settimana e l&apos;archivio&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Nuova settimana…&lt;/b&gt; mette i risultati di adesso nell&apos;archivio del bambino (la cartella &lt;tt&gt;%4&lt;/tt&gt;, una per settimana) e fa ripartire le barre da zero; gli obiettivi restano. Nella scheda &lt;b&gt;Classe&lt;/b&gt; vale per i bambini selezionati o, se non ne selezioni nessuno, per tutti. Le settimane passate si rivedono nella scheda &lt;b&gt;Risultati&lt;/b&gt;, scegliendole in &lt;b&gt;Settimana&lt;/b&gt;.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;resoconti&apos;&gt;&lt;/a&gt;Resoconti e fogli di calcolo&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Resoconto in PDF…&lt;/b&gt; e &lt;b&gt;Stampa il resoconto…&lt;/b&gt; fanno il resoconto del bambino aperto; nella scheda &lt;b&gt;Classe&lt;/b&gt;, quelli della classe, con tutte le pagine che servono. &lt;b&gt;Esporta per il foglio di calcolo…&lt;/b&gt; salva un file &lt;b&gt;.ods&lt;/b&gt; (LibreOffice Calc, con numeri, percentuali e date veri: la tabella della classe, gli esercizi di ogni bambino, le volte) oppure CSV. Ogni file legge le cartelle nel momento in cui lo fai e ha nel nome la classe o il bambino e la data («Resoconto 1A 2026-12-16.pdf»), così quello della settimana dopo non lo sostituisce.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;aiuti&apos;&gt;&lt;/a&gt;Gli aiuti&lt;/h2&gt;&lt;p&gt;Per un bambino che non sa ancora leggere, Contalino legge ad alta voce i testi: i messaggi quando si aprono, la consegna di ogni esercizio (un clic sulla consegna la ripete), i titoli degli esercizi quando il puntatore si ferma su di essi e i nomi su «Chi sei?». Per un bambino che usa uno o due sensori, una cornice nera e gialla passa da un comando all&apos;altro: con un sensore va avanti da sola al ritmo scelto e il sensore sceglie; con due, Spazio va avanti e Invio sceglie. Si sceglie una carta e poi il suo posto; una risposta da scrivere si compone da una fila di cifre o di lettere; i comandi in alto (&lt;b&gt;Esci&lt;/b&gt;) vengono dopo quelli della schermata. I nomi e gli esercizi si scelgono per righe: prima la riga, poi il nome. Per chi tocca il sensore senza volerlo, una pressione conta solo se dura abbastanza; per chi trema, le pressioni subito dopo un&apos;altra si possono ignorare. Gli aiuti di un bambino si scelgono con &lt;b&gt;File ▸ Aiuti per il bambino…&lt;/b&gt; o, nella scheda &lt;b&gt;Classe&lt;/b&gt;, con &lt;b&gt;Bambino ▸ Aiuti…&lt;/b&gt; (anche &lt;tt&gt;contalino-disco aiuti&lt;/tt&gt;); restano nel file &lt;tt&gt;aiuti.txt&lt;/tt&gt; della sua cartella. Spenti, Contalino è come sempre.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;computer&apos;&gt;&lt;/a&gt;La classe di un&apos;aula&lt;/h2&gt;&lt;p&gt;Perché tutti i computer di un&apos;aula aprano la stessa classe, il tecnico scrive una volta, in &lt;tt&gt;/etc/xdg/Contalino/Contalino.conf&lt;/tt&gt;:&lt;/p&gt;&lt;pre&gt;[classe]
cartella=/srv/scuola/classi/1A&lt;/pre&gt;&lt;p&gt;Con &lt;tt&gt;[aiuti]&lt;/tt&gt; e &lt;tt&gt;voce=true&lt;/tt&gt; nello stesso file, il computer legge i testi a tutti i bambini; con &lt;tt&gt;scansione=uno&lt;/tt&gt; (o &lt;tt&gt;due&lt;/tt&gt;) e &lt;tt&gt;passo=2&lt;/tt&gt;, ogni schermata si usa con i sensori fin dall&apos;avvio, anche negli esercizi liberi. Con &lt;tt&gt;lingua=en&lt;/tt&gt; lo stesso computer mostra e dice tutto in inglese (senza, la lingua è quella del computer); la lingua di un solo bambino si sceglie con &lt;tt&gt;contalino-disco aiuti CARTELLA --lingua en&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;Un computer può anche aprire una cartella indicata dalla variabile &lt;tt&gt;CONTALINO_DISK&lt;/tt&gt;. Lo stesso si fa dal terminale con &lt;tt&gt;contalino-disco&lt;/tt&gt; (vedi &lt;tt&gt;man contalino-disco&lt;/tt&gt;).&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Contalino for the teacher&lt;/h1&gt;&lt;h2&gt;&lt;a name=&apos;dischetto&apos;&gt;&lt;/a&gt;A child&apos;s disk&lt;/h2&gt;&lt;p&gt;A child&apos;s work lives in a folder: a USB stick, or their folder in the class. For a new child put in the stick and choose &lt;b&gt;New disk…&lt;/b&gt;; to open one choose &lt;b&gt;Open folder…&lt;/b&gt; or the stick in the &lt;b&gt;Disk&lt;/b&gt; list, which updates by itself when you put one in.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;obiettivi&apos;&gt;&lt;/a&gt;The targets&lt;/h2&gt;&lt;p&gt;In the &lt;b&gt;Targets&lt;/b&gt; tab tick “On the path” for the exercises the child must do and write how many right answers are needed (from %5 to %6), the threshold to go on to the next page (from %7 to %8%) and, if you like, the longest time in seconds (from %9 to %10). A number outside these limits is not taken: a warning says which they are. Then press &lt;b&gt;Save the targets&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Every change of the targets, from here or from &lt;tt&gt;contalino-disco&lt;/tt&gt;, keeps the ones before in the child&apos;s &lt;tt&gt;Impostazionikvr/precedenti&lt;/tt&gt; folder: &lt;b&gt;File ▸ Undo the last change of targets&lt;/b&gt; undoes the last change made, to a child or to a group of the class, after saying which. The undoing can be undone too: the targets it replaces are kept.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;risultati&apos;&gt;&lt;/a&gt;The results&lt;/h2&gt;&lt;p&gt;The &lt;b&gt;Results&lt;/b&gt; tab shows, page by page, every time the child finished an exercise and the bar they see on their path: red for what is missing, green for what they have done. It updates by itself while the child works. For an exercise done many times, a double-click on “… before” shows the older times.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;classe&apos;&gt;&lt;/a&gt;The class&lt;/h2&gt;&lt;p&gt;A class is a folder (usually on the school&apos;s server) with a folder for each child, made like a disk. To begin choose &lt;b&gt;File ▸ New class…&lt;/b&gt; (the folder of the school&apos;s classes and the name, for example 1A), or &lt;b&gt;Open class…&lt;/b&gt;, and then &lt;b&gt;Add children…&lt;/b&gt;: type or paste the names, one a line. If you open the school&apos;s folder, which holds several classes, you are asked which to open; the window opens the last class used again by itself.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Class&lt;/b&gt; tab has a child a row and an exercise a column (those on someone&apos;s path, or all 48). The colour of each cell says where the child is (the key is under the table): &lt;b&gt;white&lt;/b&gt; “to do” when they have never tried it; &lt;b&gt;orange&lt;/b&gt; “to pass” when they are still far; &lt;b&gt;yellow&lt;/b&gt; when the bar is at least half full; &lt;b&gt;red&lt;/b&gt; “needs help” after 3 times without passing it; &lt;b&gt;green&lt;/b&gt; “passed”, “done” when the bar is full; &lt;b&gt;grey&lt;/b&gt; “—” when it is not on their path. Above the table are the names of the children who need help; “Only the children who need help” hides the others. A double-click on a name opens the child&apos;s folder. Hover over a cell for the numbers; a double-click opens the child&apos;s results at that very exercise. The table updates by itself while the children work.&lt;/p&gt;&lt;p&gt;To give the same targets to several children select them in the table and choose &lt;b&gt;Targets for the selected…&lt;/b&gt;: choose where to take them from, read what changes for each one (the exercises taken off are pointed out) and confirm.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;chisei&apos;&gt;&lt;/a&gt;“Who are you?”&lt;/h2&gt;&lt;p&gt;In a class the child who chooses &lt;b&gt;My path&lt;/b&gt; finds all the classmates: they touch their name, beside their picture, and begin. Each child of the class has a different picture (there are %1), so that those who cannot read yet know themselves, as by the sign on their locker.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;lucchetto&apos;&gt;&lt;/a&gt;One child, one computer&lt;/h2&gt;&lt;p&gt;While a child works, their folder has a lock (the hidden file &lt;tt&gt;%2&lt;/tt&gt;): another computer of the classroom cannot choose them at the same time, so their results do not mix. The lock is renewed every minute; that of a computer switched off or stuck frees itself after three minutes. While a child works they cannot be moved or taken out of the class, and their new week waits.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;aiutare&apos;&gt;&lt;/a&gt;Needs help&lt;/h2&gt;&lt;p&gt;The &lt;b&gt;Needs help&lt;/b&gt; column names, for each child, the exercises they have tried three times or more without passing them, with the times and the bar (“From sound to digit - 1: 3 times, 40%”), and the folders that have a problem. The same list is in the class&apos;s report.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;bambino&apos;&gt;&lt;/a&gt;The Child menu&lt;/h2&gt;&lt;p&gt;Choose a child in the table (or right-click their row) and then &lt;b&gt;Child&lt;/b&gt;: &lt;b&gt;Change the name…&lt;/b&gt; (the folder stays as it is); &lt;b&gt;Choose the picture…&lt;/b&gt; (the grey pictures already belong to others); &lt;b&gt;Move to another class…&lt;/b&gt;, with all their work; &lt;b&gt;Take out of the class…&lt;/b&gt;: nothing is deleted, their folder goes into “%3” inside the class, with the date; &lt;b&gt;Put back a child taken out…&lt;/b&gt; brings them back.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;settimana&apos;&gt;&lt;/a&gt;The week and the archive&lt;/h2&gt;&lt;p&gt;&lt;b&gt;New week…&lt;/b&gt; puts the results of now into the child&apos;s archive (the folder &lt;tt&gt;%4&lt;/tt&gt;, one for each week) and starts the bars again from zero; the targets stay. In the &lt;b&gt;Class&lt;/b&gt; tab it holds for the selected children or, if you select none, for all. Past weeks can be seen again in the &lt;b&gt;Results&lt;/b&gt; tab, choosing them in &lt;b&gt;Week&lt;/b&gt;.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;resoconti&apos;&gt;&lt;/a&gt;Reports and spreadsheets&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Report as PDF…&lt;/b&gt; and &lt;b&gt;Print the report…&lt;/b&gt; make the report of the open child; in the &lt;b&gt;Class&lt;/b&gt; tab, those of the class, with all the pages needed. &lt;b&gt;Export for a spreadsheet…&lt;/b&gt; saves an &lt;b&gt;.ods&lt;/b&gt; file (LibreOffice Calc, with real numbers, percentages and dates: the class&apos;s table, each child&apos;s exercises, the runs) or CSV. Each file reads the folders at the moment you make it and has the class or the child and the date in its name (“Resoconto 1A 2026-12-16.pdf”), so the next week&apos;s does not replace it.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;aiuti&apos;&gt;&lt;/a&gt;The aids&lt;/h2&gt;&lt;p&gt;For a child who cannot read yet, Contalino reads the texts aloud: the messages when they open, each exercise&apos;s instruction (a click on the instruction repeats it), the exercises&apos; titles when the pointer rests on them and the names on “Who are you?”. For a child who uses one or two switches, a black and yellow frame moves from one control to the next: with one switch it moves on by itself at the chosen pace and the switch chooses; with two, Space moves on and Enter chooses. A card is chosen and then its place; an answer to write is made from a row of digits or letters; the commands at the top (&lt;b&gt;Exit&lt;/b&gt;) come after those of the screen. Names and exercises are chosen by rows: first the row, then the name. For those who touch the switch without meaning to, a press counts only if it lasts long enough; for those who tremble, the presses right after another can be ignored. A child&apos;s aids are chosen with &lt;b&gt;File ▸ Aids for the child…&lt;/b&gt; or, in the &lt;b&gt;Class&lt;/b&gt; tab, with &lt;b&gt;Child ▸ Aids…&lt;/b&gt; (also &lt;tt&gt;contalino-disco aiuti&lt;/tt&gt;); they stay in the &lt;tt&gt;aiuti.txt&lt;/tt&gt; file of their folder. Off, Contalino is as always.&lt;/p&gt;&lt;h2&gt;&lt;a name=&apos;computer&apos;&gt;&lt;/a&gt;The class of a classroom&lt;/h2&gt;&lt;p&gt;For all the computers of a classroom to open the same class, the technician writes once, in &lt;tt&gt;/etc/xdg/Contalino/Contalino.conf&lt;/tt&gt;:&lt;/p&gt;&lt;pre&gt;[classe]
cartella=/srv/scuola/classi/1A&lt;/pre&gt;&lt;p&gt;With &lt;tt&gt;[aiuti]&lt;/tt&gt; and &lt;tt&gt;voce=true&lt;/tt&gt; in the same file, the computer reads the texts to all the children; with &lt;tt&gt;scansione=uno&lt;/tt&gt; (or &lt;tt&gt;due&lt;/tt&gt;) and &lt;tt&gt;passo=2&lt;/tt&gt;, every screen is used with switches from the start, in free practice too. With &lt;tt&gt;lingua=en&lt;/tt&gt; the same computer shows and says everything in English (without it, the language is the computer&apos;s); a single child&apos;s language is chosen with &lt;tt&gt;contalino-disco aiuti FOLDER --lingua en&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;A computer can also open a folder named by the variable &lt;tt&gt;CONTALINO_DISK&lt;/tt&gt;. The same is done from the terminal with &lt;tt&gt;contalino-disco&lt;/tt&gt; (see &lt;tt&gt;man contalino-disco&lt;/tt&gt;).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Il file %1 non si può aprire (%2).</source>
        <translation>The file %1 cannot be opened (%2).</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento che rimanda a sé stesso.</source>
        <translation>The file %1 is a link that leads back to itself.</translation>
    </message>
    <message>
        <source>Il file %1 è un collegamento che non porta a niente.</source>
        <translation>The file %1 is a link that goes nowhere.</translation>
    </message>
    <message>
        <source>I risultati non si possono scrivere.</source>
        <translation>The results cannot be written.</translation>
    </message>
    <message>
        <source>no (%1)</source>
        <translation>no (%1)</translation>
    </message>
    <message>
        <source>il nome nel file dell&apos;alunno non si può leggere (non è fatto di lettere): qui c&apos;è il nome della cartella; scrivi di nuovo il nome del bambino</source>
        <translation>the name in the student file cannot be read (it is not made of letters): the folder&apos;s name is shown instead; write the child&apos;s name again</translation>
    </message>
    <message>
        <source>fatto</source>
        <translation>done</translation>
    </message>
    <message>
        <source>superato</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>Manca il file dell&apos;alunno (%1): questo non è ancora un dischetto di Contalino. Preparalo con «Nuovo dischetto».</source>
        <translation>The pupil&apos;s file (%1) is missing: this is not a Contalino disk yet. Prepare it with &quot;New disk&quot;.</translation>
    </message>
    <message>
        <source>Il file dell&apos;alunno non porta la firma di Contalino: il programma non accetterà questo dischetto. Preparalo di nuovo con «Nuovo dischetto».</source>
        <translation>The pupil&apos;s file does not carry Contalino&apos;s signature: the program will not accept this disk. Prepare it again with &quot;New disk&quot;.</translation>
    </message>
    <message>
        <source>Al posto del file %1 c&apos;è una cartella o un file speciale: i risultati non si possono scrivere.</source>
        <translation>There is a folder or a special file where the file %1 should be: the results cannot be written.</translation>
    </message>
    <message>
        <source>con questi obiettivi e questo risultato la barra non si può disegnare: il bambino vedrà «Ci sono alcuni problemi con il dischetto».</source>
        <translation>with these targets and this result the bar cannot be drawn: the child will see &quot;There are some problems with the disk&quot;.</translation>
    </message>
    <message>
        <source>Il dischetto non è più raggiungibile: gli obiettivi non sono stati salvati. Inserisci di nuovo il dischetto e salva ancora.</source>
        <translation>The disk can no longer be reached: the targets have not been saved. Put the disk in again and save once more.</translation>
    </message>
    <message>
        <source>%1: %2 è stato cambiato da un altro programma dopo la lettura; non l&apos;ho sovrascritto.</source>
        <translation>%1: %2 was changed by another program after it was read; I have not overwritten it.</translation>
    </message>
    <message>
        <source>Aggiungi bambini</source>
        <translation>Add children</translation>
    </message>
    <message>
        <source>Scrivi o incolla i nomi dei bambini, uno per riga:</source>
        <translation>Type or paste the children&apos;s names, one a line:</translation>
    </message>
    <message>
        <source>Nomi dei bambini</source>
        <translation>The children&apos;s names</translation>
    </message>
    <message>
        <source>&amp;Aggiungi</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Obiettivo</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ultima volta</source>
        <translation>Last time</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Esatte ed errori</source>
        <translation>Right and wrong</translation>
    </message>
    <message>
        <source>Barra: verde la parte fatta, rossa quella che manca. Grafico: esatte in verde, errori in rosso, per le ultime volte.</source>
        <translation>Bar: green the part done, red the part still to do. Chart: right answers in green, mistakes in red, for the last times.</translation>
    </message>
    <message>
        <source>Come si calcola la barra: ogni errore cancella una risposta esatta; oltre il tempo massimo le risposte esatte contano in proporzione al tempo, e la barra si accorcia.</source>
        <translation>How the bar is worked out: each mistake cancels a right answer; past the longest time the right answers count in proportion to the time, and the bar gets shorter.</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>fuori dal percorso</source>
        <translation>off the path</translation>
    </message>
    <message>
        <source> (scritti il %1 alle %2)</source>
        <translation> (written on %1 at %2)</translation>
    </message>
    <message>
        <source>«%1»: i tuoi: %2; quelli dell&apos;altro programma%3: %4.</source>
        <translation>&quot;%1&quot;: yours: %2; the other program&apos;s%3: %4.</translation>
    </message>
    <message>
        <source>non si leggono</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>Dopo che hai aperto %1, un altro programma ha cambiato gli obiettivi di questi esercizi:

%2

Vuoi sostituirli con i tuoi? Se rispondi No, restano quelli dell&apos;altro programma.</source>
        <translation>After you opened %1, another program changed the targets of these exercises:

%2

Do you want to replace them with yours? If you answer No, the other program&apos;s stay.</translation>
    </message>
    <message>
        <source>; esercizi %1-%2 di %3</source>
        <translation>; exercises %1-%2 of %3</translation>
    </message>
    <message>
        <source>Contalino — la classe %1 (%2%3)</source>
        <translation>Contalino — the class %1 (%2%3)</translation>
    </message>
    <message>
        <source>Contalino — la classe %1</source>
        <translation>Contalino — the class %1</translation>
    </message>
    <message>
        <source>due volte</source>
        <translation>twice</translation>
    </message>
    <message>
        <source>tre volte</source>
        <translation>three times</translation>
    </message>
    <message>
        <source>una volta</source>
        <translation>once</translation>
    </message>
    <message>
        <source>la cartella non è il dischetto di un alunno</source>
        <translation>the folder is not a pupil&apos;s disk</translation>
    </message>
    <message>
        <source>%1 ha superato «%2» %3 con %4 esatti su %5: propongo «%6».</source>
        <translation>%1 passed «%2» %3 with %4 right out of %5: I propose «%6».</translation>
    </message>
    <message>
        <source>%1 ha superato «%2» %3 con %4 esatti su %5: propongo di toglierlo dal percorso.</source>
        <translation>%1 passed «%2» %3 with %4 right out of %5: I propose taking it off the path.</translation>
    </message>
    <message>
        <source>Aggiungi «%1»: %2 esatti, %3 %</source>
        <translation>Add «%1»: %2 right, %3 %</translation>
    </message>
    <message>
        <source>Togli «%1»</source>
        <translation>Take off «%1»</translation>
    </message>
    <message>
        <source>%1: la cartella non si è potuta scrivere tutta (%2).</source>
        <translation>%1: the folder could not be written in full (%2).</translation>
    </message>
    <message>
        <source>Non riesco a scrivere il percorso che va avanti da solo nella cartella %1 (%2).</source>
        <translation>I cannot write the path that moves on by itself in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>non va avanti da solo</source>
        <translation>does not move on by itself</translation>
    </message>
    <message>
        <source>va avanti da solo, al massimo %1 esercizio nuovo a settimana</source>
        <translation>moves on by itself, at most %1 new exercise a week</translation>
    </message>
    <message>
        <source>va avanti da solo, al massimo %1 esercizi nuovi a settimana</source>
        <translation>moves on by itself, at most %1 new exercises a week</translation>
    </message>
    <message>
        <source>Per %1 propongo «%2»: lo supererebbe circa %3 volte su 10.</source>
        <translation>For %1 I propose «%2»: they would pass it about %3 times in 10.</translation>
    </message>
    <message>
        <source>Per %1 «%2» è ancora difficile a %3 %: propongo %4 %, e lo supererebbe circa %5 volte su 10.</source>
        <translation>For %1, «%2» is still hard at %3 %: I propose %4 %, which they would pass about %5 times in 10.</translation>
    </message>
    <message>
        <source>%1 supera «%2» con facilità: propongo %3 % invece di %4 % (lo supererebbe circa %5 volte su 10).</source>
        <translation>%1 passes «%2» with ease: I propose %3 % instead of %4 % (they would pass it about %5 times in 10).</translation>
    </message>
    <message>
        <source>«%1»: da %2 % a %3 %</source>
        <translation>«%1»: from %2 % to %3 %</translation>
    </message>
    <message>
        <source>Resoconto della classe in PDF</source>
        <translation>Class report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Resoconto della classe</source>
        <translation>The class&apos;s report</translation>
    </message>
    <message>
        <source>Stampa il resoconto della classe</source>
        <translation>Print the class&apos;s report</translation>
    </message>
    <message>
        <source>La stampante non risponde: il resoconto della classe non è stato stampato.</source>
        <translation>The printer does not answer: the class&apos;s report has not been printed.</translation>
    </message>
    <message>
        <source>Nessun bambino della classe ha una cartella che si può leggere: nessuna pagina da scrivere.</source>
        <translation>No child of the class has a folder that can be read: no page to write.</translation>
    </message>
    <message>
        <source>Contalino — pagine per i genitori di %1</source>
        <translation>Contalino — parents&apos; pages of %1</translation>
    </message>
    <message>
        <source>%1: %2; nessuna pagina.</source>
        <translation>%1: %2; no page.</translation>
    </message>
    <message>
        <source>Un solo PDF, una pagina per bambino</source>
        <translation>One PDF, a page for each child</translation>
    </message>
    <message>
        <source>Un file PDF per bambino, in una cartella</source>
        <translation>A PDF file for each child, in a folder</translation>
    </message>
    <message>
        <source>Pagine per i genitori</source>
        <translation>Parents&apos; pages</translation>
    </message>
    <message>
        <source>Come le scrivo?</source>
        <translation>How shall I write them?</translation>
    </message>
    <message>
        <source>Pagine per i genitori in PDF</source>
        <translation>Parents&apos; pages as PDF</translation>
    </message>
    <message>
        <source>Pagine per i genitori scritte in %1.</source>
        <translation>Parents&apos; pages written in %1.</translation>
    </message>
    <message>
        <source>La cartella per le pagine dei genitori</source>
        <translation>The folder for the parents&apos; pages</translation>
    </message>
    <message>
        <source>Scritta 1 pagina per i genitori in %2.</source>
        <translation>1 parents&apos; page written in %2.</translation>
    </message>
    <message>
        <source>Scritte %1 pagine per i genitori in %2.</source>
        <translation>%1 parents&apos; pages written in %2.</translation>
    </message>
    <message>
        <source>%1: %2 esatte%3, soglia %4%</source>
        <translation>%1: %2 right%3, threshold %4%</translation>
    </message>
    <message>
        <source>Nessun esercizio nel percorso: il percorso resta vuoto.</source>
        <translation>No exercise on the path: the path stays empty.</translation>
    </message>
    <message>
        <source>Il percorso:
%1

Per %2: %3.</source>
        <translation>The path:
%1

For %2: %3.</translation>
    </message>
    <message>
        <source>1 bambino</source>
        <translation>1 child</translation>
    </message>
    <message>
        <source>ora</source>
        <translation>now</translation>
    </message>
    <message>
        <source>settimane (la più vecchia a sinistra)</source>
        <translation>weeks (the oldest on the left)</translation>
    </message>
    <message>
        <source>Esercizi del percorso superati, settimana per settimana</source>
        <translation>Exercises of the path passed, week by week</translation>
    </message>
    <message>
        <source>%1: risposte esatte ed errori, settimana per settimana</source>
        <translation>%1: right answers and mistakes, week by week</translation>
    </message>
    <message>
        <source>esatte</source>
        <translation>right</translation>
    </message>
    <message>
        <source>errori</source>
        <translation>mistakes</translation>
    </message>
    <message>
        <source>questa settimana</source>
        <translation>this week</translation>
    </message>
    <message>
        <source>Resoconto</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Contalino — le settimane della classe %1</source>
        <translation>Contalino — the weeks of class %1</translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation>class %1</translation>
    </message>
    <message>
        <source>Bambini che hanno superato gli esercizi del piano, settimana per settimana</source>
        <translation>Children who passed the plan&apos;s exercises, week by week</translation>
    </message>
    <message>
        <source>Bambini che hanno superato gli esercizi del piano (%1), settimana per settimana</source>
        <translation>Children who passed the plan&apos;s exercises (%1), week by week</translation>
    </message>
    <message>
        <source>Il piano nel file «%1» della cartella della scuola è rovinato: non è offerto.</source>
        <translation>The plan in the file “%1” of the school&apos;s folder is damaged: it is not offered.</translation>
    </message>
    <message>
        <source>Il piano «%1» non è stato salvato nella cartella della scuola (%2).</source>
        <translation>The plan “%1” was not saved in the school&apos;s folder (%2).</translation>
    </message>
    <message>
        <source>dal %1 al %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Risultati di più giorni</source>
        <translation>Results of several days</translation>
    </message>
    <message>
        <source>Il primo giorno</source>
        <translation>The first day</translation>
    </message>
    <message>
        <source>L&apos;ultimo giorno</source>
        <translation>The last day</translation>
    </message>
    <message>
        <source>&amp;Dal:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Al:</source>
        <translation>&amp;To:</translation>
    </message>
    <message numerus="yes">
        <source>%n proposte per il passo successivo:</source>
        <comment>the class table&apos;s mark</comment>
        <translation>
            <numerusform>%n proposal for the next step:</numerusform>
            <numerusform>%n proposals for the next step:</numerusform>
        </translation>
    </message>
    <message>
        <source>… e altre %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Per vederle e accettarle: «Il passo successivo…».</source>
        <translation>To see and accept them: &quot;The next step…&quot;.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::AidsDialog</name>
    <message>
        <source>Aiuti di %1</source>
        <translation>Aids of %1</translation>
    </message>
    <message>
        <source>Gli aiuti valgono per %1 quando lavora sul percorso. Spenti, Contalino è come sempre.</source>
        <translation>The aids hold for %1 when working on the path. Off, Contalino is as always.</translation>
    </message>
    <message>
        <source>Leggi ad alta &amp;voce i testi (per chi non sa ancora leggere)</source>
        <translation>Read the texts al&amp;oud (for those who cannot read yet)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Con un sensore (la luce va avanti da sola)</source>
        <translation>With one switch (the light moves on by itself)</translation>
    </message>
    <message>
        <source>Con due sensori (Spazio va avanti, Invio sceglie)</source>
        <translation>With two switches (Space moves on, Enter chooses)</translation>
    </message>
    <message>
        <source>&amp;Scansione:</source>
        <translation>&amp;Scanning:</translation>
    </message>
    <message>
        <source>Un &amp;passo ogni:</source>
        <translation>One &amp;step every:</translation>
    </message>
    <message>
        <source>Spazio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Qualunque tasto</source>
        <translation>Any key</translation>
    </message>
    <message>
        <source>Il sensore è il &amp;tasto:</source>
        <translation>The switch is the &amp;key:</translation>
    </message>
    <message>
        <source>Niente</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Un suono</source>
        <translation>A sound</translation>
    </message>
    <message>
        <source>La voce dice che cosa è illuminato</source>
        <translation>The voice says what is lit</translation>
    </message>
    <message>
        <source>A ogni &amp;passo:</source>
        <translation>At each ste&amp;p:</translation>
    </message>
    <message>
        <source>subito</source>
        <translation>at once</translation>
    </message>
    <message>
        <source>Una pressione più breve non conta: per chi tocca il sensore senza volerlo.</source>
        <translation>A shorter press does not count: for those who touch the switch without meaning to.</translation>
    </message>
    <message>
        <source>Il sensore conta se premuto per &amp;almeno:</source>
        <translation>The switch counts if held for at &amp;least:</translation>
    </message>
    <message>
        <source>mai</source>
        <translation>never</translation>
    </message>
    <message>
        <source>Le pressioni che seguono una pressione entro questo tempo non contano: per chi trema o fa rimbalzare il sensore.</source>
        <translation>Presses that follow a press within this time do not count: for those who tremble or make the switch bounce.</translation>
    </message>
    <message>
        <source>Dopo una pressione, le altre non contano per:</source>
        <translation>After a press, the others do not count for:</translation>
    </message>
    <message>
        <source>Solo italiano</source>
        <translation>Only in the language of the program</translation>
    </message>
    <message>
        <source>Anche in %1</source>
        <translation>Also in %1</translation>
    </message>
    <message>
        <source>Dopo il numero in italiano, Contalino lo dice nella lingua che il bambino parla a casa, con un&apos;altra voce.</source>
        <translation>After the number in the language of the program, Contalino says it in the language the child speaks at home, with another voice.</translation>
    </message>
    <message>
        <source>I &amp;numeri detti:</source>
        <translation>The &amp;numbers said:</translation>
    </message>
    <message>
        <source>Ogni volta</source>
        <translation>Every time</translation>
    </message>
    <message>
        <source>Solo dopo una risposta sbagliata</source>
        <translation>Only after a wrong answer</translation>
    </message>
    <message>
        <source>Nella lingua di &amp;casa:</source>
        <translation>In the language of &amp;home:</translation>
    </message>
    <message>
        <source>Quella del computer</source>
        <translation>The computer&apos;s</translation>
    </message>
    <message>
        <source>La &amp;lingua del programma:</source>
        <translation>The program&apos;s lan&amp;guage:</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::ChildActions</name>
    <message>
        <source>&amp;Bambino</source>
        <translation>C&amp;hild</translation>
    </message>
    <message>
        <source>Cambia il bambino scelto nella tabella</source>
        <translation>Change the child chosen in the table</translation>
    </message>
    <message>
        <source>Cambia il &amp;nome…</source>
        <translation>Change the &amp;name…</translation>
    </message>
    <message>
        <source>Scegli la &amp;figura…</source>
        <translation>Choose the &amp;picture…</translation>
    </message>
    <message>
        <source>&amp;Sposta in un&apos;altra classe…</source>
        <translation>&amp;Move to another class…</translation>
    </message>
    <message>
        <source>&amp;Aiuti…</source>
        <translation>&amp;Aids…</translation>
    </message>
    <message>
        <source>Scegli prima un bambino nella tabella.</source>
        <translation>First choose a child in the table.</translation>
    </message>
    <message>
        <source>Aiuti di %1: %2.</source>
        <translation>Aids of %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Togli dalla classe…</source>
        <translation>&amp;Take out of the class…</translation>
    </message>
    <message>
        <source>&amp;Rimetti un bambino tolto…</source>
        <translation>P&amp;ut back a child taken out…</translation>
    </message>
    <message>
        <source>Contalino per l&apos;insegnante</source>
        <translation>Contalino for the teacher</translation>
    </message>
    <message>
        <source>%1 ora si chiama %2</source>
        <translation>%1 is now called %2</translation>
    </message>
    <message>
        <source>La figura di %1 ora è: %2.</source>
        <translation>%1&apos;s picture is now: %2.</translation>
    </message>
    <message>
        <source>%1 è di nuovo nella classe.</source>
        <translation>%1 is in the class again.</translation>
    </message>
    <message>
        <source>%1 ora è nella classe %2, con tutto il suo lavoro.</source>
        <translation>%1 is now in the class %2, with all their work.</translation>
    </message>
    <message>
        <source>Il nuovo nome di %1:</source>
        <translation>The new name of %1:</translation>
    </message>
    <message>
        <source>Un&apos;altra cartella…</source>
        <translation>Another folder…</translation>
    </message>
    <message>
        <source>In quale classe va %1?</source>
        <translation>Which class does %1 go to?</translation>
    </message>
    <message>
        <source>La cartella della classe di %1</source>
        <translation>The folder of %1&apos;s class</translation>
    </message>
    <message>
        <source>Sposto %1 dalla classe «%2» alla classe «%3», con tutto il suo lavoro?</source>
        <translation>Shall I move %1 from the class &quot;%2&quot; to the class &quot;%3&quot;, with all their work?</translation>
    </message>
    <message>
        <source>Nessun bambino è stato tolto da questa classe.</source>
        <translation>No child has been taken out of this class.</translation>
    </message>
    <message>
        <source>%1 (tolto il %2)</source>
        <translation>%1 (taken out on %2)</translation>
    </message>
    <message>
        <source>Quale bambino rimetto nella classe?</source>
        <translation>Which child shall I put back in the class?</translation>
    </message>
    <message>
        <source>%1 non è più nella classe. La sua cartella, con tutto il suo lavoro, è in «%2»: con «Bambino ▸ Rimetti un bambino tolto…» torna nella classe.</source>
        <translation>%1 is no longer in the class. Their folder, with all their work, is in &quot;%2&quot;: with &quot;Child ▸ Put back a child taken out…&quot; they come back to the class.</translation>
    </message>
    <message>
        <source>Togliere %1 dalla classe? Non si cancella niente: la sua cartella, con tutto il suo lavoro, va in «%2» nella cartella della classe, con la data di oggi, e si può rimettere quando vuoi.</source>
        <translation>Take %1 out of the class? Nothing is deleted: their folder, with all their work, goes into &quot;%2&quot; in the class folder, with today&apos;s date, and can be put back whenever you like.</translation>
    </message>
    <message>
        <source>Il &amp;passo successivo…</source>
        <translation>The ne&amp;xt step…</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::ClassPlanDialog</name>
    <message>
        <source>Piano della classe</source>
        <translation>Class plan</translation>
    </message>
    <message>
        <source>I piani salvati</source>
        <translation>The saved plans</translation>
    </message>
    <message>
        <source>— un piano nuovo —</source>
        <translation>— a new plan —</translation>
    </message>
    <message>
        <source>Salva come piano…</source>
        <translation>Save as a plan…</translation>
    </message>
    <message>
        <source>Piano:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Gli esercizi del piano</source>
        <translation>The plan&apos;s exercises</translation>
    </message>
    <message>
        <source>a tutta la classe</source>
        <translation>to the whole class</translation>
    </message>
    <message>
        <source>al bambino selezionato</source>
        <translation>to the selected child</translation>
    </message>
    <message>
        <source>ai %1 bambini selezionati</source>
        <translation>to the %1 selected children</translation>
    </message>
    <message>
        <source>al gruppo «%1»</source>
        <translation>to the group “%1”</translation>
    </message>
    <message>
        <source>Dallo:</source>
        <translation>Give it:</translation>
    </message>
    <message>
        <source>Dai il piano…</source>
        <translation>Give the plan…</translation>
    </message>
    <message>
        <source>Salva come piano</source>
        <translation>Save as a plan</translation>
    </message>
    <message>
        <source>Il nome del piano (per esempio «Gennaio, numeri fino a 5»):</source>
        <translation>The plan&apos;s name (for example “January, numbers up to 5”):</translation>
    </message>
    <message>
        <source>ai bambini selezionati (nessuno ora)</source>
        <translation>to the selected children (none now)</translation>
    </message>
    <message>
        <source>%1 (solo su questo PC)</source>
        <translation>%1 (on this PC only)</translation>
    </message>
    <message>
        <source>%1 È salvato solo su questo PC.</source>
        <translation>%1 It is saved on this PC only.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::ClassTableModel</name>
    <message>
        <source>Da aiutare</source>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>%1
(pag.&#xa0;%2)</source>
        <translation>%1
(p.&#xa0;%2)</translation>
    </message>
    <message>
        <source>Nessun esercizio fermo</source>
        <translation>No exercise stuck</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::ClassView</name>
    <message>
        <source>Leggo le cartelle dei bambini: %v di %m</source>
        <translation>Reading the children&apos;s folders: %v of %m</translation>
    </message>
    <message>
        <source>Lettura della classe</source>
        <translation>Reading the class</translation>
    </message>
    <message>
        <source>&amp;Interrompi</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Interrompi la lettura della classe</source>
        <translation>Stop reading the class</translation>
    </message>
    <message>
        <source>Tabella della classe</source>
        <translation>Table of the class</translation>
    </message>
    <message>
        <source>Legenda:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Legenda dei colori della tabella</source>
        <translation>Key to the table&apos;s colours</translation>
    </message>
    <message>
        <source>Solo i bambini da a&amp;iutare</source>
        <translation>Only the children who need &amp;help</translation>
    </message>
    <message>
        <source>Mostra solo i bambini da aiutare</source>
        <translation>Show only the children who need help</translation>
    </message>
    <message>
        <source>&amp;Tutti i 48 esercizi</source>
        <translation>&amp;All 48 exercises</translation>
    </message>
    <message>
        <source>A&amp;ggiungi bambini…</source>
        <translation>A&amp;dd children…</translation>
    </message>
    <message>
        <source>Aggiungi bambini alla classe</source>
        <translation>Add children to the class</translation>
    </message>
    <message>
        <source>O&amp;biettivi ai selezionati…</source>
        <translation>Tar&amp;gets for the selected…</translation>
    </message>
    <message>
        <source>Dai gli stessi obiettivi ai bambini selezionati</source>
        <translation>Give the same targets to the selected children</translation>
    </message>
    <message>
        <source>Rileggi la &amp;classe</source>
        <translation>Read the &amp;class again</translation>
    </message>
    <message>
        <source>Nuova setti&amp;mana…</source>
        <translation>New wee&amp;k…</translation>
    </message>
    <message>
        <source>Nuova settimana per i bambini selezionati o per tutta la classe</source>
        <translation>New week for the selected children or for the whole class</translation>
    </message>
    <message>
        <source>Resoconto della classe in P&amp;DF…</source>
        <translation>Class report as P&amp;DF…</translation>
    </message>
    <message>
        <source>Stam&amp;pa la classe…</source>
        <translation>&amp;Print the class…</translation>
    </message>
    <message>
        <source>Stampa il resoconto della classe</source>
        <translation>Print the class&apos;s report</translation>
    </message>
    <message>
        <source>Leggo la classe in %1…</source>
        <translation>Reading the class in %1…</translation>
    </message>
    <message>
        <source>Lettura interrotta: la tabella mostra %1 su %2.</source>
        <translation>Reading stopped: the table shows %1 of %2.</translation>
    </message>
    <message>
        <source>%1 bambino</source>
        <translation>%1 child</translation>
    </message>
    <message>
        <source>%1 bambini</source>
        <translation>%1 children</translation>
    </message>
    <message>
        <source> e altri %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Classe in %1: %2, %3 da aiutare%4. Doppio clic su un bambino per aprire la sua cartella.</source>
        <translation>Class in %1: %2, %3 needing help%4. Double-click a child to open their folder.</translation>
    </message>
    <message>
        <source>La classe in %1 non ha ancora bambini: aggiungili con «Aggiungi bambini…» (scrivi o incolla i nomi, uno per riga).</source>
        <translation>The class in %1 has no children yet: add them with &quot;Add children…&quot; (type or paste the names, one a line).</translation>
    </message>
    <message>
        <source>Da aiutare</source>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>: 999 volte, 100%</source>
        <translation>: 999 times, 100%</translation>
    </message>
    <message>
        <source>Aggiunto %1 bambino</source>
        <translation>Added %1 child</translation>
    </message>
    <message>
        <source>Aggiunti %1 bambini</source>
        <translation>Added %1 children</translation>
    </message>
    <message>
        <source>Non aggiunto %1.</source>
        <translation>Not added %1.</translation>
    </message>
    <message>
        <source>Attenzione: le %1 figure sono già tutte di qualcuno: %2. Su «Chi sei?» questi bambini si riconoscono dal nome.</source>
        <translation>Note: the %1 pictures all belong to someone already: %2. On &quot;Who are you?&quot; these children know themselves by their name.</translation>
    </message>
    <message>
        <source>%1: %2; obiettivi non scritti.</source>
        <translation>%1: %2; targets not written.</translation>
    </message>
    <message>
        <source>%1: la cartella non si è potuta scrivere tutta (%2).</source>
        <translation>%1: the folder could not be written in full (%2).</translation>
    </message>
    <message>
        <source>Nuova settimana per %1 bambino.</source>
        <translation>New week for %1 child.</translation>
    </message>
    <message>
        <source>Nuova settimana per %1 bambini.</source>
        <translation>New week for %1 children.</translation>
    </message>
    <message>
        <source>Stanno lavorando adesso, la loro settimana non è cambiata: %1.</source>
        <translation>Working right now, their week has not changed: %1.</translation>
    </message>
    <message>
        <source>il bambino selezionato</source>
        <translation>the selected child</translation>
    </message>
    <message>
        <source>i %1 bambini selezionati</source>
        <translation>the %1 selected children</translation>
    </message>
    <message>
        <source>tutta la classe</source>
        <translation>the whole class</translation>
    </message>
    <message>
        <source>a 1 bambino si tolgono esercizi dal percorso</source>
        <translation>exercises are taken off the path of 1 child</translation>
    </message>
    <message>
        <source>a %1 bambini si tolgono esercizi dal percorso</source>
        <translation>exercises are taken off the path of %1 children</translation>
    </message>
    <message>
        <source>Seleziona prima i bambini nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).</source>
        <translation>First select the children in the table (click, Shift+click or Ctrl+click on the rows).</translation>
    </message>
    <message>
        <source>— Scegli da dove prendere gli obiettivi —</source>
        <translation>— Choose where to take the targets from —</translation>
    </message>
    <message>
        <source>Gli obiettivi della scheda «Obiettivi»</source>
        <translation>The targets of the &quot;Targets&quot; tab</translation>
    </message>
    <message>
        <source>Gli obiettivi di %1</source>
        <translation>The targets of %1</translation>
    </message>
    <message>
        <source>Obiettivi ai selezionati</source>
        <translation>Targets for the selected</translation>
    </message>
    <message>
        <source>Quali obiettivi do al bambino selezionato?</source>
        <translation>Which targets shall I give the selected child?</translation>
    </message>
    <message>
        <source>Quali obiettivi do ai %1 bambini selezionati?</source>
        <translation>Which targets shall I give the %1 selected children?</translation>
    </message>
    <message>
        <source>Nessun obiettivo cambiato: scegli da dove prendere gli obiettivi.</source>
        <translation>No target changed: choose where to take the targets from.</translation>
    </message>
    <message>
        <source>Obiettivi scritti per %1 bambino.</source>
        <translation>Targets written for %1 child.</translation>
    </message>
    <message>
        <source>Obiettivi scritti per %1 bambini.</source>
        <translation>Targets written for %1 children.</translation>
    </message>
    <message>
        <source>La cartella «%1» ha un nome scritto con lettere che questo computer non sa leggere: rinominala (per esempio senza accenti) e rileggi la classe.</source>
        <translation>The folder &quot;%1&quot; has a name written in letters this computer cannot read: rename it (for example without accents) and read the class again.</translation>
    </message>
    <message>
        <source>Cominciare una nuova settimana per %1? I risultati di adesso vanno nell&apos;archivio di ogni bambino (si possono sempre rivedere) e le barre ripartono da zero; gli obiettivi restano.

Se ti servono su carta o nel foglio di calcolo, rispondi No e prima stampa il resoconto o esportalo.</source>
        <translation>Start a new week for %1? The results so far go into each child&apos;s archive (they can always be seen again) and the bars start from zero; the targets stay.

If you need them on paper or in a spreadsheet, answer No and print the report or export it first.</translation>
    </message>
    <message>
        <source>

Attenzione: %1. I risultati restano; con «Annulla l&apos;ultima modifica degli obiettivi» si torna agli obiettivi di prima.</source>
        <translation>

Careful: %1. The results stay; with &quot;Undo the last change of targets&quot; the targets from before come back.</translation>
    </message>
    <message>
        <source>Scelti: %1.

Ecco che cosa cambia:

%2

Scrivo questi obiettivi?</source>
        <translation>Chosen: %1.

Here is what changes:

%2

Shall I write these targets?</translation>
    </message>
    <message>
        <source>C&amp;erca:</source>
        <translation>S&amp;earch:</translation>
    </message>
    <message>
        <source>una parte del nome (Ctrl+F)</source>
        <translation>a part of the name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Cerca un bambino della classe</source>
        <translation>Search for a child of the class</translation>
    </message>
    <message>
        <source>Ordine dei bambini nella tabella</source>
        <translation>Order of the children in the table</translation>
    </message>
    <message>
        <source>cognome</source>
        <translation>surname</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>first name</translation>
    </message>
    <message>
        <source>chi ha bisogno di aiuto</source>
        <translation>who needs help</translation>
    </message>
    <message>
        <source>progresso nel percorso</source>
        <translation>progress on the path</translation>
    </message>
    <message>
        <source>ultima volta che ha lavorato</source>
        <translation>last time they worked</translation>
    </message>
    <message>
        <source>Perché la tabella è vuota</source>
        <translation>Why the table is empty</translation>
    </message>
    <message>
        <source>l&apos;esercizio %1</source>
        <translation>the exercise %1</translation>
    </message>
    <message>
        <source>Nessun bambino da aiutare ha «%1» nel nome.</source>
        <translation>No child who needs help has “%1” in their name.</translation>
    </message>
    <message>
        <source>Nessun bambino della classe ha «%1» nel nome.</source>
        <translation>No child of the class has “%1” in their name.</translation>
    </message>
    <message>
        <source>Nessun bambino da aiutare adesso: nessuno è fermo su un esercizio. Togli la spunta a «Solo i bambini da aiutare» per vedere tutta la classe.</source>
        <translation>No child needs help now: nobody is stuck on an exercise. Untick “Only the children who need help” to see the whole class.</translation>
    </message>
    <message>
        <source>O&amp;rdina per:</source>
        <translation>O&amp;rder by:</translation>
    </message>
    <message>
        <source>Bambini da aiutare</source>
        <translation>Children who need help</translation>
    </message>
    <message>
        <source>Gruppo dai selezionati…</source>
        <translation>Group from the selected…</translation>
    </message>
    <message>
        <source>Fai un gruppo dei bambini selezionati</source>
        <translation>Make a group of the selected children</translation>
    </message>
    <message>
        <source>il gruppo «%1»</source>
        <translation>the group “%1”</translation>
    </message>
    <message>
        <source>Seleziona prima i bambini del gruppo nella tabella.</source>
        <translation>First select the group&apos;s children in the table.</translation>
    </message>
    <message>
        <source>Il gruppo ha 1 bambino.</source>
        <translation>The group has 1 child.</translation>
    </message>
    <message>
        <source>Il gruppo ha %1 bambini.</source>
        <translation>The group has %1 children.</translation>
    </message>
    <message>
        <source>Seleziona prima i bambini del gruppo nella tabella (clic, Maiusc+clic o Ctrl+clic sulle righe).</source>
        <translation>First select the group&apos;s children in the table (click, Shift+click or Ctrl+click on the rows).</translation>
    </message>
    <message>
        <source>Gruppo dai selezionati</source>
        <translation>Group from the selected</translation>
    </message>
    <message>
        <source>Il nome del gruppo (uno nuovo, o uno che c&apos;è già per dargli questi bambini):</source>
        <translation>The group&apos;s name (a new one, or one already there to give it these children):</translation>
    </message>
    <message>
        <source>Gr&amp;uppo:</source>
        <translation>Gro&amp;up:</translation>
    </message>
    <message>
        <source>Il gruppo della classe che la tabella mostra</source>
        <translation>The group of the class the table shows</translation>
    </message>
    <message>
        <source>&amp;Storia delle modifiche…</source>
        <translation>&amp;History of the changes…</translation>
    </message>
    <message>
        <source>&amp;Annulla: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Ripeti: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>%1 (annullata)</source>
        <translation>%1 (undone)</translation>
    </message>
    <message>
        <source>Storia delle modifiche della classe</source>
        <translation>History of the class&apos;s changes</translation>
    </message>
    <message>
        <source>Le modifiche della classe, dall&apos;ultima</source>
        <translation>The class&apos;s changes, the latest first</translation>
    </message>
    <message>
        <source>Nessuna modifica ancora.</source>
        <translation>No change yet.</translation>
    </message>
    <message>
        <source>&amp;Annulla la modifica</source>
        <translation>&amp;Undo the change</translation>
    </message>
    <message>
        <source>&amp;Ripeti la modifica</source>
        <translation>&amp;Redo the change</translation>
    </message>
    <message>
        <source>Pagine per i genitori…</source>
        <translation>Parents&apos; pages…</translation>
    </message>
    <message>
        <source>Le pagine per i genitori di tutti i bambini, in un PDF o un file ciascuno</source>
        <translation>The parents&apos; pages of all the children, in one PDF or a file each</translation>
    </message>
    <message>
        <source>Piano della classe…</source>
        <translation>Class plan…</translation>
    </message>
    <message>
        <source>Dai un piano di esercizi alla classe, ai selezionati o al gruppo</source>
        <translation>Give a plan of exercises to the class, to the selected or to the group</translation>
    </message>
    <message>
        <source>Nessun bambino a cui dare il piano.</source>
        <translation>No child to give the plan to.</translation>
    </message>
    <message>
        <source>%1

Do questo piano?</source>
        <translation>%1

Shall I give this plan?</translation>
    </message>
    <message>
        <source>Piano dato a 1 bambino.</source>
        <translation>Plan given to 1 child.</translation>
    </message>
    <message>
        <source>Piano dato a %1 bambini.</source>
        <translation>Plan given to %1 children.</translation>
    </message>
    <message>
        <source>Settimane…</source>
        <translation>Weeks…</translation>
    </message>
    <message>
        <source>Le settimane del bambino selezionato, o della classe, disegnate</source>
        <translation>The selected child&apos;s weeks, or the class&apos;s, drawn</translation>
    </message>
    <message>
        <source>la classe %1</source>
        <translation>class %1</translation>
    </message>
    <message>
        <source> Risultati %1.</source>
        <translation> Results %1.</translation>
    </message>
    <message>
        <source> Leggo i risultati %1…</source>
        <translation> Reading the results %1…</translation>
    </message>
    <message>
        <source>Di quali giorni sono i risultati della tabella</source>
        <translation>Which days the table&apos;s results are of</translation>
    </message>
    <message>
        <source>Questa settimana</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Le ultime 4 settimane</source>
        <translation>The last 4 weeks</translation>
    </message>
    <message>
        <source>Dal … al …</source>
        <translation>From … to …</translation>
    </message>
    <message>
        <source>Risu&amp;ltati:</source>
        <translation>Resu&amp;lts:</translation>
    </message>
    <message>
        <source>Nessun esercizio nel percorso: non c&apos;è niente da disegnare.</source>
        <translation>No exercise on the path: there is nothing to draw.</translation>
    </message>
    <message>
        <source>Leggo le settimane della classe…</source>
        <translation>Reading the class&apos;s weeks…</translation>
    </message>
    <message>
        <source>Leggo le settimane del gruppo…</source>
        <translation>Reading the group&apos;s weeks…</translation>
    </message>
    <message>
        <source>Nessun bambino ha una proposta per il passo successivo.</source>
        <translation>No child has a proposal for the next step.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::DiskReport</name>
    <message>
        <source>%1 (pagina %2): %3</source>
        <translation>%1 (page %2): %3</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::HelpWindow</name>
    <message>
        <source>Come si usa — Contalino per l&apos;insegnante</source>
        <translation>How to use it — Contalino for the teacher</translation>
    </message>
    <message>
        <source>Indice della guida</source>
        <translation>The guide&apos;s contents</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::NewDiskDialog</name>
    <message>
        <source>Nuovo dischetto</source>
        <translation>New disk</translation>
    </message>
    <message>
        <source>Cartella del dischetto</source>
        <translation>The disk&apos;s folder</translation>
    </message>
    <message>
        <source>S&amp;cegli…</source>
        <translation>C&amp;hoose…</translation>
    </message>
    <message>
        <source>Scegli la cartella del dischetto</source>
        <translation>Choose the disk&apos;s folder</translation>
    </message>
    <message>
        <source>Nome dell&apos;alunno</source>
        <translation>The pupil&apos;s name</translation>
    </message>
    <message>
        <source>per esempio Giulia</source>
        <translation>for example Giulia</translation>
    </message>
    <message>
        <source>&amp;Cartella del dischetto:</source>
        <translation>The disk&apos;s &amp;folder:</translation>
    </message>
    <message>
        <source>&amp;Nome dell&apos;alunno:</source>
        <translation>The pupil&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Prepara il dischetto</source>
        <translation>&amp;Prepare the disk</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Scegli la cartella del dischetto.</source>
        <translation>Choose the disk&apos;s folder.</translation>
    </message>
    <message>
        <source>La cartella %1 non c&apos;è.</source>
        <translation>The folder %1 is not there.</translation>
    </message>
    <message>
        <source>Su questo dischetto c&apos;è già un file dell&apos;alunno. Vuoi sostituirlo? I risultati restano.</source>
        <translation>This disk already holds a pupil&apos;s file. Do you want to replace it? The results stay.</translation>
    </message>
    <message>
        <source>Non sono riuscito a scrivere sul dischetto: %1.</source>
        <translation>I could not write on the disk: %1.</translation>
    </message>
    <message>
        <source>Scegli il dischetto o la chiavetta del bambino e scrivi il suo nome. Contalino lo saluterà con questo nome.</source>
        <translation>Choose the child&apos;s disk or USB stick and type the child&apos;s name. Contalino will greet the child by this name.</translation>
    </message>
    <message>
        <source>Questo è già il dischetto di %1. Vuoi che diventi il dischetto di %2? Obiettivi e risultati restano.</source>
        <translation>This is %1&apos;s disk already. Do you want it to become %2&apos;s disk? Targets and results stay.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::NextStepDialog</name>
    <message>
        <source>Il passo successivo</source>
        <translation>The next step</translation>
    </message>
    <message>
        <source>Proposta</source>
        <translation>Proposal</translation>
    </message>
    <message>
        <source>Esatti</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Perché</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Scegli &amp;tutte</source>
        <translation>Choose &amp;all</translation>
    </message>
    <message>
        <source>&amp;Nessuna</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>&amp;Accetta le scelte</source>
        <translation>A&amp;ccept the chosen</translation>
    </message>
    <message>
        <source>Nessuna proposta: gli obiettivi vanno bene come sono.</source>
        <translation>No proposal: the targets are right as they are.</translation>
    </message>
    <message>
        <source>Una proposta per %1 bambino: scegli quelle da accettare, cambiale se vuoi.</source>
        <translation>Proposals for %1 child: choose those to accept, change them if you like.</translation>
    </message>
    <message>
        <source>Proposte per %1 bambini: scegli quelle da accettare, cambiale se vuoi.</source>
        <translation>Proposals for %1 children: choose those to accept, change them if you like.</translation>
    </message>
    <message>
        <source>Nessuna proposta scelta.</source>
        <translation>No proposal chosen.</translation>
    </message>
    <message>
        <source>%1 per %2: «Annulla l&apos;ultima modifica degli obiettivi» le toglie tutte.</source>
        <translation>%1 for %2: «Undo the last change of targets» takes them all back.</translation>
    </message>
    <message>
        <source>Accettata %1 proposta</source>
        <translation>Accepted %1 proposal</translation>
    </message>
    <message>
        <source>Accettate %1 proposte</source>
        <translation>Accepted %1 proposals</translation>
    </message>
    <message>
        <source>%1 bambino</source>
        <translation>%1 child</translation>
    </message>
    <message>
        <source>%1 bambini</source>
        <translation>%1 children</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::PictureChooser</name>
    <message>
        <source>La figura di %1</source>
        <translation>%1&apos;s picture</translation>
    </message>
    <message>
        <source>%1: è già di %2</source>
        <translation>%1: already belongs to %2</translation>
    </message>
    <message>
        <source>%1: è la figura di adesso</source>
        <translation>%1: the picture now</translation>
    </message>
    <message>
        <source>Scegli la figura che %1 troverà accanto al suo nome su «Chi sei?». Quelle grigie sono già di altri bambini della classe.</source>
        <translation>Choose the picture %1 will find beside their name on &quot;Who are you?&quot;. The grey ones belong to other children of the class already.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::ResultsTab</name>
    <message>
        <source>Risultati degli esercizi</source>
        <translation>The exercises&apos; results</translation>
    </message>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Obiettivo</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Volte</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Ultima volta</source>
        <translation>Last time</translation>
    </message>
    <message>
        <source>Barra</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Esito</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Settimana</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Setti&amp;mana:</source>
        <translation>Wee&amp;k:</translation>
    </message>
    <message>
        <source>N&amp;uova settimana…</source>
        <translation>N&amp;ew week…</translation>
    </message>
    <message>
        <source>Metti in archivio i risultati e comincia una nuova settimana</source>
        <translation>Archive the results and begin a new week</translation>
    </message>
    <message>
        <source>Resoconto in &amp;PDF…</source>
        <translation>Report as &amp;PDF…</translation>
    </message>
    <message>
        <source>Salva il resoconto in un file PDF</source>
        <translation>Save the report in a PDF file</translation>
    </message>
    <message>
        <source>S&amp;tampa il resoconto…</source>
        <translation>P&amp;rint the report…</translation>
    </message>
    <message>
        <source>Stampa il resoconto</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Questa settimana</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Archivio: %1</source>
        <translation>Archive: %1</translation>
    </message>
    <message>
        <source>Pagina %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>non nel percorso</source>
        <translation>not on the path</translation>
    </message>
    <message>
        <source>… %1 prima: doppio clic per vederne altre</source>
        <translation>… %1 before: double-click to see more</translation>
    </message>
    <message>
        <source>%1ª volta</source>
        <translation>time %1</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::SelfMovingDialog</name>
    <message>
        <source>Il percorso che va avanti da solo</source>
        <translation>The path that moves on by itself</translation>
    </message>
    <message>
        <source>Quando %1 supera un esercizio, il programma aggiunge al percorso il successivo proposto e glielo dice. Ogni aggiunta si può annullare come le altre modifiche degli obiettivi.</source>
        <translation>When %1 passes an exercise, the program adds the next one proposed to the path and says so. Each addition can be undone like the other changes of targets.</translation>
    </message>
    <message>
        <source>&amp;Va avanti da solo</source>
        <translation>&amp;Moves on by itself</translation>
    </message>
    <message>
        <source>Esercizi &amp;nuovi a settimana, al massimo:</source>
        <translation>&amp;New exercises a week, at most:</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::TargetDelegate</name>
    <message>
        <source> È rimasto %1.</source>
        <translation> It stays %1.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::TargetsModel</name>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Esercizio</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Nel percorso</source>
        <translation>On the path</translation>
    </message>
    <message>
        <source>Esatte richieste</source>
        <translation>Right answers required</translation>
    </message>
    <message>
        <source>Soglia %</source>
        <translation>Threshold %</translation>
    </message>
    <message>
        <source>Tempo massimo</source>
        <translation>Longest time</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Quante risposte esatte il bambino deve dare per finire l&apos;esercizio</source>
        <translation>How many right answers the child must give to finish the exercise</translation>
    </message>
    <message>
        <source>Quanta parte della barra deve essere verde per passare alla pagina dopo</source>
        <translation>How much of the bar must be green to go on to the next page</translation>
    </message>
    <message>
        <source>Se l&apos;esercizio va fatto entro un tempo</source>
        <translation>Whether the exercise must be done within a time</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>da salvare</source>
        <translation>to save</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::TargetsStep</name>
    <message>
        <source>Un&apos;altra modifica degli obiettivi di %1 è in corso: riprova tra poco.</source>
        <translation>Another change of %1&apos;s targets is being made: try again soon.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::TargetsTab</name>
    <message>
        <source>Obiettivi degli esercizi</source>
        <translation>The exercises&apos; targets</translation>
    </message>
    <message>
        <source>&amp;Salva gli obiettivi</source>
        <translation>&amp;Save the targets</translation>
    </message>
    <message>
        <source>Salva gli obiettivi del bambino</source>
        <translation>Save the child&apos;s targets</translation>
    </message>
    <message>
        <source>Annulla le &amp;modifiche</source>
        <translation>Undo the &amp;changes</translation>
    </message>
    <message>
        <source>Annulla le modifiche agli obiettivi</source>
        <translation>Undo the changes to the targets</translation>
    </message>
    <message>
        <source>Spunta «Nel percorso» per gli esercizi che il bambino deve fare, poi scrivi quante risposte esatte servono, la soglia per passare alla pagina dopo e, se vuoi, il tempo massimo. Alla fine premi «Salva gli obiettivi».</source>
        <translation>Tick &quot;On the path&quot; for the exercises the child must do, then type how many right answers are needed, the threshold to go on to the next page and, if you like, the longest time. At the end press &quot;Save the targets&quot;.</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::TeacherWindow</name>
    <message>
        <source>Contalino per l&apos;insegnante</source>
        <translation>Contalino for the teacher</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Lascia perdere</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Dischetti trovati</source>
        <translation>Disks found</translation>
    </message>
    <message>
        <source>&amp;Dischetto:</source>
        <translation>&amp;Disk:</translation>
    </message>
    <message>
        <source>Apri &amp;cartella…</source>
        <translation>Open &amp;folder…</translation>
    </message>
    <message>
        <source>Apri la cartella di un dischetto</source>
        <translation>Open the folder of a disk</translation>
    </message>
    <message>
        <source>Apri cla&amp;sse…</source>
        <translation>Open cla&amp;ss…</translation>
    </message>
    <message>
        <source>Apri la cartella di una classe</source>
        <translation>Open the folder of a class</translation>
    </message>
    <message>
        <source>&amp;Nuovo dischetto…</source>
        <translation>&amp;New disk…</translation>
    </message>
    <message>
        <source>Prepara un nuovo dischetto</source>
        <translation>Prepare a new disk</translation>
    </message>
    <message>
        <source>Ri&amp;leggi</source>
        <translation>Re&amp;load</translation>
    </message>
    <message>
        <source>Rileggi il dischetto</source>
        <translation>Read the disk again</translation>
    </message>
    <message>
        <source>Alunno</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Avvisi sul dischetto</source>
        <translation>Warnings about the disk</translation>
    </message>
    <message>
        <source>&amp;Obiettivi</source>
        <translation>&amp;Targets</translation>
    </message>
    <message>
        <source>&amp;Risultati</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Apri cartella…</source>
        <translation>&amp;Open folder…</translation>
    </message>
    <message>
        <source>Nuova c&amp;lasse…</source>
        <translation>New c&amp;lass…</translation>
    </message>
    <message>
        <source>&amp;Rileggi il dischetto</source>
        <translation>&amp;Read the disk again</translation>
    </message>
    <message>
        <source>&amp;Salva gli obiettivi</source>
        <translation>&amp;Save the targets</translation>
    </message>
    <message>
        <source>Resoconto in &amp;PDF…</source>
        <translation>Report as &amp;PDF…</translation>
    </message>
    <message>
        <source>Ann&amp;ulla l&apos;ultima modifica degli obiettivi</source>
        <translation>&amp;Undo the last change of targets</translation>
    </message>
    <message>
        <source>Nuova setti&amp;mana…</source>
        <translation>New wee&amp;k…</translation>
    </message>
    <message>
        <source>A&amp;iuti per il bambino…</source>
        <translation>A&amp;ids for the child…</translation>
    </message>
    <message>
        <source>il bambino</source>
        <translation>the child</translation>
    </message>
    <message>
        <source>Aiuti di %1: %2.</source>
        <translation>Aids of %1: %2.</translation>
    </message>
    <message>
        <source>Esporta per il &amp;foglio di calcolo…</source>
        <translation>E&amp;xport for a spreadsheet…</translation>
    </message>
    <message>
        <source>S&amp;tampa il resoconto…</source>
        <translation>P&amp;rint the report…</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Come si usa</source>
        <translation>&amp;How to use it</translation>
    </message>
    <message>
        <source>di questa cartella</source>
        <translation>of this folder</translation>
    </message>
    <message>
        <source>di questo dischetto</source>
        <translation>of this disk</translation>
    </message>
    <message>
        <source>di %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Hai cambiato gli obiettivi %1 e non li hai ancora salvati. Li salvo?</source>
        <translation>You have changed the targets %1 and not saved them yet. Shall I save them?</translation>
    </message>
    <message>
        <source>Questa cartella contiene delle classi: quale apro?</source>
        <translation>This folder holds classes: which one shall I open?</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>&amp;Class</translation>
    </message>
    <message>
        <source>Nessun dischetto aperto</source>
        <translation>No disk open</translation>
    </message>
    <message>
        <source>Dischetto senza nome</source>
        <translation>Disk without a name</translation>
    </message>
    <message>
        <source>Dischetto di %1</source>
        <translation>%1&apos;s disk</translation>
    </message>
    <message>
        <source>%1 — Contalino per l&apos;insegnante</source>
        <translation>%1 — Contalino for the teacher</translation>
    </message>
    <message>
        <source>Non c&apos;è nessuna modifica degli obiettivi da annullare.</source>
        <translation>There is no change of targets to undo.</translation>
    </message>
    <message>
        <source>Si può annullare anche questo: con «Annulla l&apos;ultima modifica degli obiettivi» tornano quelli di prima.</source>
        <translation>This can be undone too: with &quot;Undo the last change of targets&quot; the ones before come back.</translation>
    </message>
    <message>
        <source>la cartella</source>
        <translation>the folder</translation>
    </message>
    <message>
        <source>il dischetto</source>
        <translation>the disk</translation>
    </message>
    <message>
        <source>Alcuni obiettivi non sono stati salvati:</source>
        <translation>Some targets have not been saved:</translation>
    </message>
    <message>
        <source>Obiettivi salvati nella cartella di %1.</source>
        <translation>Targets saved in %1&apos;s folder.</translation>
    </message>
    <message>
        <source>Obiettivi salvati sul dischetto.</source>
        <translation>Targets saved on the disk.</translation>
    </message>
    <message>
        <source>Resoconto salvato in %1.</source>
        <translation>Report saved to %1.</translation>
    </message>
    <message>
        <source>Foglio di calcolo salvato in %1.</source>
        <translation>Spreadsheet saved to %1.</translation>
    </message>
    <message>
        <source>Foglio di calcolo (*.ods)</source>
        <translation>Spreadsheet (*.ods)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Esporta per il foglio di calcolo</source>
        <translation>Export for a spreadsheet</translation>
    </message>
    <message>
        <source>Resoconto in PDF</source>
        <translation>Report as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Resoconto di %1</source>
        <translation>Report of %1</translation>
    </message>
    <message>
        <source>Stampa il resoconto</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>La stampante non risponde: il resoconto non è stato stampato.</source>
        <translation>The printer does not answer: the report has not been printed.</translation>
    </message>
    <message>
        <source>Apri la cartella del dischetto</source>
        <translation>Open the disk&apos;s folder</translation>
    </message>
    <message>
        <source>Apri la cartella della classe</source>
        <translation>Open the class&apos;s folder</translation>
    </message>
    <message>
        <source>La classe «%1» è pronta in %2. Ora aggiungi i bambini con «Aggiungi bambini…».</source>
        <translation>The class &quot;%1&quot; is ready in %2. Now add the children with &quot;Add children…&quot;.</translation>
    </message>
    <message>
        <source>Nuova classe: scegli la cartella delle classi della scuola</source>
        <translation>New class: choose the folder of the school&apos;s classes</translation>
    </message>
    <message>
        <source>Nuova classe</source>
        <translation>New class</translation>
    </message>
    <message>
        <source>Il nome della classe (per esempio 1A):</source>
        <translation>The name of the class (for example 1A):</translation>
    </message>
    <message>
        <source>senza nome</source>
        <translation>without a name</translation>
    </message>
    <message>
        <source>del dischetto senza nome in %1</source>
        <translation>of the disk without a name in %1</translation>
    </message>
    <message>
        <source>Gli obiettivi %1 nella scheda «Obiettivi», con le modifiche non ancora salvate</source>
        <translation>The targets %1 in the &quot;Targets&quot; tab, with the changes not saved yet</translation>
    </message>
    <message>
        <source>Gli obiettivi %1 nella scheda «Obiettivi»</source>
        <translation>The targets %1 in the &quot;Targets&quot; tab</translation>
    </message>
    <message>
        <source>Inserisci la chiavetta o il dischetto del bambino, oppure scegli «Apri cartella…». Per un bambino nuovo scegli «Nuovo dischetto…».</source>
        <translation>Put in the child&apos;s USB stick or disk, or choose &quot;Open folder…&quot;. For a new child choose &quot;New disk…&quot;.</translation>
    </message>
    <message>
        <source>Classe %1</source>
        <translation>Class %1</translation>
    </message>
    <message>
        <source>Cartella senza nome, classe %1</source>
        <translation>Folder without a name, class %1</translation>
    </message>
    <message>
        <source>%1, classe %2</source>
        <translation>%1, class %2</translation>
    </message>
    <message>
        <source> (classe aperta: %1)</source>
        <translation> (class open: %1)</translation>
    </message>
    <message>
        <source>Il dischetto di %1 non si trova più (%2): rimettilo e la finestra lo rilegge da sola. Finché non torna, qui vedi quello che c&apos;era.</source>
        <translation>%1&apos;s disk can no longer be found (%2): put it back and the window reads it again by itself. Until it is back, you see here what was on it.</translation>
    </message>
    <message>
        <source>questo bambino</source>
        <translation>this child</translation>
    </message>
    <message>
        <source>Il dischetto è tornato: l&apos;ho riletto.</source>
        <translation>The disk is back: I have read it again.</translation>
    </message>
    <message>
        <source>Il dischetto è tornato; gli obiettivi che hai cambiato non sono ancora salvati.</source>
        <translation>The disk is back; the targets you changed are not saved yet.</translation>
    </message>
    <message>
        <source>Cominciare una nuova settimana per %1? I risultati di adesso vanno nell&apos;archivio (si possono sempre rivedere qui) e le barre ripartono da zero; gli obiettivi restano.

Se ti servono su carta o nel foglio di calcolo, rispondi No e prima stampa il resoconto o esportalo.</source>
        <translation>Start a new week for %1? The results so far go into the archive (they can always be seen again here) and the bars start from zero; the targets stay.

If you need them on paper or in a spreadsheet, answer No and print the report or export it first.</translation>
    </message>
    <message>
        <source>Annullo %1?

Tornano gli obiettivi di prima; quelli di adesso restano conservati e, se serve, si rimettono annullando di nuovo.</source>
        <translation>Shall I undo %1?

The targets from before come back; the present ones are kept and, if needed, come back by undoing again.</translation>
    </message>
    <message>
        <source>Nessun obiettivo salvato: restano quelli dell&apos;altro programma per %1.</source>
        <translation>No target saved: the other program&apos;s stay for %1.</translation>
    </message>
    <message>
        <source>Obiettivi salvati, tranne %1: lì restano quelli dell&apos;altro programma.</source>
        <translation>Targets saved, except %1: there the other program&apos;s stay.</translation>
    </message>
    <message>
        <source>Resoconto</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>alunno</source>
        <translation>pupil</translation>
    </message>
    <message>
        <source>%1 non è la cartella di una classe: non contiene le cartelle dei bambini. Per cominciare una classe nuova scegli «Nuova classe…».</source>
        <translation>%1 is not the folder of a class: it holds no children&apos;s folders. To start a new class choose &quot;New class…&quot;.</translation>
    </message>
    <message>
        <source>La cartella %1 non c&apos;è.</source>
        <translation>The folder %1 is not there.</translation>
    </message>
    <message>
        <source>Il passo successi&amp;vo…</source>
        <translation>&amp;The next step…</translation>
    </message>
    <message>
        <source>Il percorso va avanti da s&amp;olo…</source>
        <translation>The path &amp;moves on by itself…</translation>
    </message>
    <message>
        <source>Il percorso di %1: %2.</source>
        <translation>%1&apos;s path: %2.</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::Undoable</name>
    <message>
        <source>a %1 bambino</source>
        <translation>to %1 child</translation>
    </message>
    <message>
        <source>a %1 bambini</source>
        <translation>to %1 children</translation>
    </message>
    <message>
        <source>l&apos;annullamento fatto il %1 alle %2 %3</source>
        <translation>the undoing done on %1 at %2 %3</translation>
    </message>
    <message>
        <source>gli obiettivi dati il %1 alle %2 %3</source>
        <translation>the targets given on %1 at %2 %3</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::WeeksDialog</name>
    <message>
        <source>Settimane di %1</source>
        <translation>Weeks of %1</translation>
    </message>
    <message>
        <source>Che cosa disegnare</source>
        <translation>What to draw</translation>
    </message>
    <message>
        <source>Tutto il percorso</source>
        <translation>The whole path</translation>
    </message>
    <message>
        <source>Settimane: %1</source>
        <translation>Weeks: %1</translation>
    </message>
    <message>
        <source>Tutti gli esercizi del piano</source>
        <translation>Every exercise of the plan</translation>
    </message>
</context>
<context>
    <name>contalino::teacher::WorkingBanner</name>
    <message>
        <source>Stanno lavorando adesso, la loro settimana non è cambiata: %1.</source>
        <translation>Working right now, their week has not changed: %1.</translation>
    </message>
    <message>
        <source>%1 sta lavorando adesso su un computer: per ora la sua settimana non cambia.</source>
        <translation>%1 is working on a computer now: for the moment their week does not change.</translation>
    </message>
    <message>
        <source>%1 ha smesso di lavorare: la sua settimana non è cambiata; ora la puoi cominciare con «Nuova settimana…».</source>
        <translation>%1 has stopped working: their week has not changed; you can start it now with &quot;New week…&quot;.</translation>
    </message>
    <message>
        <source>%1 hanno smesso di lavorare: la loro settimana non è cambiata; ora la puoi cominciare con «Nuova settimana…».</source>
        <translation>%1 have stopped working: their week has not changed; you can start it now with &quot;New week…&quot;.</translation>
    </message>
</context>
<context>
    <name>contalino::voice</name>
    <message>
        <source>e</source>
        <comment>the word a voice reads for the sign &amp;</comment>
        <translation>and</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante</source>
        <translation>For the teacher</translation>
    </message>
</context>
</TS>
