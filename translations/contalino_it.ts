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
    <name>contalino::classroom::HistoryEntry</name>
    <message numerus="yes">
        <source>Nuova settimana di %n bambini, %1</source>
        <translation>
            <numerusform>Nuova settimana di %n bambino, %1</numerusform>
            <numerusform>Nuova settimana di %n bambini, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Proposte accettate per %n bambini, %1</source>
        <translation>
            <numerusform>Proposte accettate per %n bambino, %1</numerusform>
            <numerusform>Proposte accettate per %n bambini, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obiettivi di prima per %n bambini, %1</source>
        <translation>
            <numerusform>Obiettivi di prima per %n bambino, %1</numerusform>
            <numerusform>Obiettivi di prima per %n bambini, %1</numerusform>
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
