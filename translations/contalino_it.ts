<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="it">
<context>
    <name>contalino::ProgressPage</name>
    <message numerus="yes">
        <source>Devi eseguire %n esercizi in %1 secondi.</source>
        <translation>
            <numerusform>Devi eseguire %n esercizio in %1 secondi.</numerusform>
            <numerusform>Devi eseguire %n esercizi in %1 secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Devi eseguire %n esercizi.</source>
        <translation>
            <numerusform>Devi eseguire %n esercizio.</numerusform>
            <numerusform>Devi eseguire %n esercizi.</numerusform>
        </translation>
    </message>
</context>
</TS>
