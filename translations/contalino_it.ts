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
<context>
    <name>contalino::teacher</name>
    <message numerus="yes">
        <source>%n proposte per il passo successivo:</source>
        <comment>the class table&apos;s mark</comment>
        <translation>
            <numerusform>%n proposta per il passo successivo:</numerusform>
            <numerusform>%n proposte per il passo successivo:</numerusform>
        </translation>
    </message>
</context>
</TS>
