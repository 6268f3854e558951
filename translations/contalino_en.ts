<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>contalino</name>
    <message>
        <location filename="../src/core/routines.cpp" line="+28" />
        <source>Licenza: GNU GPL 3 o successiva</source>
        <translation>Licence: GNU GPL 3 or later</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Vuoi uscire dal programma?</source>
        <translation>Do you want to leave the program?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Vuoi tornare al menù?</source>
        <translation>Do you want to go back to the menu?</translation>
    </message>
    <message>
        <location filename="../src/exercises/neighbours/neighboursscreen.cpp" line="+31" />
        <source>Trova il numero che segue</source>
        <translation>Find the number that comes next</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Trova il numero che precede</source>
        <translation>Find the number that comes before</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Trova il numero in mezzo</source>
        <translation>Find the number in the middle</translation>
    </message>
    <message>
        <location filename="../src/exercises/towers/towersscreen.cpp" line="+21" />
        <source>Clicca sui mattoncini della torre per colorarli, poi premi il bottone 'conferma'.</source>
        <translation>Click on the bricks of the tower to colour them, then press the 'confirm' button.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Trova la torre seguente</source>
        <translation>Find the next tower</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Trova la torre precedente</source>
        <translation>Find the tower before</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Trova la torre in mezzo</source>
        <translation>Find the tower in the middle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clicca sui mattoncini della torre centrale per colorarli, poi premi il bottone 'conferma'.</source>
        <translation>Click on the bricks of the middle tower to colour them, then press the 'confirm' button.</translation>
    </message>
    <message>
        <location filename="../src/path/pathentry.cpp" line="+17" />
        <source>Inserisci il tuo floppy.</source>
        <translation>Put in your disk.</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+6" />
        <source>Non è il dischetto esatto!</source>
        <translation>This is not the right disk!</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Non hai inserito il dischetto esatto!</source>
        <translation>You have not put in the right disk!</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ciao %1. Ti mostro l'elenco dei tuoi esercizi.</source>
        <translation>Hello %1. Here is the list of your exercises.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1, il tuo lavoro è stato aperto su un altro computer: qui non posso più salvarlo.</source>
        <translation>%1, your work has been opened on another computer: I cannot save it here any more.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Scegli di nuovo il tuo nome.</source>
        <translation>Choose your name again.</translation>
    </message>
    <message>
        <location filename="../src/path/resoconto.cpp" line="+14" />
        <source>Hai terminato questo esercizio, %1.</source>
        <translation>You have finished this exercise, %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hai commesso qualche errore.</source>
        <translation>You made a few mistakes.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Non hai commesso errori.</source>
        <translation>You made no mistakes.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Hai eseguito l'esercizio più lentamente del previsto. Allenati per diventare più veloce.</source>
        <translation>You did the exercise more slowly than planned. Practise to become faster.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hai eseguito l'esercizio nel tempo richiesto.</source>
        <translation>You did the exercise in the time asked.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Hai eseguito ottimamente l'esercizio. Perfetto!</source>
        <translation>You did the exercise very well. Perfect!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hai eseguito ottimamente l'esercizio. Splendido!</source>
        <translation>You did the exercise very well. Wonderful!</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Non riesco a scrivere il risultato sul dischetto.</source>
        <translation>I cannot write the result on the disk.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Controlla che il dischetto sia inserito e non protetto.</source>
        <translation>Check that the disk is in and not write-protected.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Vuoi riprovare?</source>
        <translation>Do you want to try again?</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+20" />
        <source>Il risultato di questo esercizio non è stato salvato.</source>
        <translation>The result of this exercise has not been saved.</translation>
    </message>
    <message>
        <location filename="../src/exercises/ordinals/ordinalwords.cpp" line="+19" />
        <source>PESCE</source>
        <translation>FISH</translation>
    </message>
    <message>
        <location line="+1" />
        <source>STELLA MARINA</source>
        <translation>STARFISH</translation>
    </message>
    <message>
        <location line="+1" />
        <source>FARFALLA</source>
        <translation>BUTTERFLY</translation>
    </message>
    <message>
        <location line="+1" />
        <source>TENDA</source>
        <translation>TENT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PINO</source>
        <translation>PINE TREE</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CAMPANA</source>
        <translation>BELL</translation>
    </message>
    <message>
        <location line="+1" />
        <source>FIORE</source>
        <translation>FLOWER</translation>
    </message>
    <message>
        <location line="+1" />
        <source>BANANA</source>
        <translation>BANANA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>FRAGOLA</source>
        <translation>STRAWBERRY</translation>
    </message>
    <message>
        <location line="+26" />
        <source>COLORA IL %1 %2</source>
        <comment>the ordinal word, the object's name</comment>
        <translation>COLOUR THE %1 %2</translation>
    </message>
    <message>
        <location filename="../src/path/progresspage.cpp" line="+20" />
        <source>pagina 1 / 5</source>
        <translation>page 1 / 5</translation>
    </message>
    <message>
        <location line="+0" />
        <source>pagina 2 /5</source>
        <translation>page 2 / 5</translation>
    </message>
    <message>
        <location line="+0" />
        <source>pagina 3 / 5</source>
        <translation>page 3 / 5</translation>
    </message>
    <message>
        <location line="+0" />
        <source>pagina 4/ 5</source>
        <translation>page 4 / 5</translation>
    </message>
    <message>
        <location line="+1" />
        <source>pagina 5/5</source>
        <translation>page 5 / 5</translation>
    </message>
</context>
<context>
    <name>contalino::CataloguePage</name>
    <message>
        <location filename="../src/navigation/cataloguepage.cpp" line="+42" />
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;avanti</source>
        <translation>&amp;next</translation>
    </message>
    <message>
        <location line="+7" />
        <source>creatura</source>
        <translation>creature</translation>
    </message>
</context>
<context>
    <name>contalino::ClassScreen</name>
    <message>
        <location filename="../src/path/classscreen.cpp" line="+21" />
        <location line="+107" />
        <source>Chi sei?</source>
        <translation>Who are you?</translation>
    </message>
    <message>
        <location line="-105" />
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Pagina prima</source>
        <translation>Page before</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pagina dopo</source>
        <translation>Page after</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Chi sei? (%1 di %2)</source>
        <translation>Who are you? (%1 of %2)</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1, oggi non possiamo cominciare da qui: chiedi aiuto alla maestra o al maestro.</source>
        <translation>%1, we cannot start from here today: ask your teacher for help.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per l'insegnante: %1.</source>
        <translation>For the teacher: %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1, aspetta un momento: la maestra o il maestro sta cambiando qualcosa nel tuo lavoro. Riprova tra poco.</source>
        <translation>%1, wait a moment: your teacher is changing something in your work. Try again soon.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 sta già lavorando su un altro computer.</source>
        <translation>%1 is already working on another computer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 non può cominciare su questo computer: chiedi aiuto alla maestra o al maestro.</source>
        <translation>%1 cannot start on this computer: ask your teacher for help.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per l'insegnante: %1</source>
        <translation>For the teacher: %1</translation>
    </message>
</context>
<context>
    <name>contalino::CompareNumbersScreen</name>
    <message>
        <location filename="../src/exercises/comparing/comparenumbers.cpp" line="+54" />
        <source>Confronta i numeri</source>
        <translation>Compare the numbers</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Confronta i numeri %1 e %2</source>
        <translation>Compare the numbers %1 and %2</translation>
    </message>
</context>
<context>
    <name>contalino::CompareQuantitiesScreen</name>
    <message>
        <location filename="../src/exercises/comparing/comparequantities.cpp" line="+32" />
        <location line="+1" />
        <location line="+15" />
        <location line="+3" />
        <source>figura</source>
        <translation>picture</translation>
    </message>
    <message>
        <location line="-11" />
        <source>minore</source>
        <translation>less</translation>
    </message>
    <message>
        <location line="+1" />
        <source>uguale</source>
        <translation>equal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>maggiore</source>
        <translation>greater</translation>
    </message>
</context>
<context>
    <name>contalino::CountingScreen</name>
    <message>
        <location filename="../src/exercises/counting/countingscreen.cpp" line="+53" />
        <source>figura</source>
        <translation>picture</translation>
    </message>
    <message>
        <location line="+3" />
        <source>mano</source>
        <translation>hand</translation>
    </message>
    <message>
        <location line="+2" />
        <source>riascolta</source>
        <translation>listen again</translation>
    </message>
</context>
<context>
    <name>contalino::ExerciseScreen</name>
    <message>
        <location filename="../src/exercises/frame/exercisescreen.cpp" line="+23" />
        <source>Esatti</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Errati</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+4" />
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+2" />
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>contalino::FingersScreen</name>
    <message>
        <location filename="../src/exercises/fingers/fingersscreen.cpp" line="+35" />
        <source>mano con un dito</source>
        <translation>hand with one finger</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mano con %1 dita</source>
        <translation>hand with %1 fingers</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>contalino::FormAvvio</name>
    <message>
        <location filename="../src/navigation/startscreens.cpp" line="+18" />
        <source>Esercitazioni matematiche</source>
        <translation>Maths practice</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Avvio</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>contalino::FormMenu</name>
    <message>
        <location line="+13" />
        <source>&amp;Percorso</source>
        <translation>&amp;My path</translation>
    </message>
    <message>
        <location line="+3" />
        <source>E&amp;sercitati </source>
        <translation>&amp;Practise </translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
</context>
<context>
    <name>contalino::FrameDesign</name>
    <message>
        <location filename="../src/exercises/frame/exercisescreen.h" line="+21" />
        <source>avanti</source>
        <translation>next</translation>
    </message>
</context>
<context>
    <name>contalino::MakeNumberScreen</name>
    <message>
        <location filename="../src/exercises/makenumber/makenumberscreen.cpp" line="+25" />
        <source>Componi il numero</source>
        <translation>Make the number</translation>
    </message>
</context>
<context>
    <name>contalino::OrderNumbersScreen</name>
    <message>
        <location filename="../src/exercises/ordernumbers/ordernumbersscreen.cpp" line="+54" />
        <source>&amp;Ricomincia</source>
        <translation>&amp;Start again</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Scegli quanti numeri vuoi ordinare</source>
        <translation>Choose how many numbers you want to put in order</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Scegli quanti &amp;numeri da ordinare        </source>
        <translation>Choose how many &amp;numbers to order        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tipo di &amp;ordinamento        </source>
        <translation>&amp;Kind of order        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;crescente</source>
        <translation>&amp;smallest first</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;decrescente</source>
        <translation>&amp;largest first</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Ordina i numeri dal minore al maggiore </source>
        <translation>Put the numbers in order from the smallest to the largest </translation>
    </message>
    <message>
        <location line="+0" />
        <source>Ordina i numeri dal maggiore al minore</source>
        <translation>Put the numbers in order from the largest to the smallest</translation>
    </message>
</context>
<context>
    <name>contalino::OrderQuantitiesScreen</name>
    <message>
        <location filename="../src/exercises/ordering/orderquantities.cpp" line="+33" />
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <location line="+5" />
        <source>posto</source>
        <translation>place</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ordinamento crescente</source>
        <translation>Smallest first</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Ordinamento decrescente</source>
        <translation>Largest first</translation>
    </message>
</context>
<context>
    <name>contalino::OrdinalPicturesScreen</name>
    <message>
        <location filename="../src/exercises/ordinals/ordinalpicturesscreen.cpp" line="+31" />
        <source>posto %1</source>
        <translation>place %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ordinamento crescente</source>
        <translation>Smallest first</translation>
    </message>
</context>
<context>
    <name>contalino::OrdinalWordsScreen</name>
    <message>
        <location filename="../src/exercises/ordinals/ordinalwordsscreen.cpp" line="+39" />
        <source>posto del %1</source>
        <translation>place of the %1</translation>
    </message>
</context>
<context>
    <name>contalino::PairsScreen</name>
    <message>
        <location filename="../src/exercises/pairs/pairsscreen.cpp" line="+35" />
        <source>Forma il numero</source>
        <translation>Make the number</translation>
    </message>
    <message>
        <location line="+16" />
        <source>posto</source>
        <translation>place</translation>
    </message>
    <message>
        <location line="+18" />
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>contalino::PlaceScreen</name>
    <message>
        <location filename="../src/exercises/place/placescreen.cpp" line="+45" />
        <location line="+13" />
        <source>posto del %1</source>
        <translation>place of the %1</translation>
    </message>
    <message>
        <location line="-10" />
        <location line="+2" />
        <source>bambino</source>
        <translation>child</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Trova il posto del numero</source>
        <translation>Find the place of the number</translation>
    </message>
</context>
<context>
    <name>contalino::ProgressPage</name>
    <message>
        <location filename="../src/path/progresspage.cpp" line="+28" />
        <source>&amp;indietro</source>
        <translation>&amp;back</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;avanti</source>
        <translation>&amp;next</translation>
    </message>
    <message>
        <location line="+8" />
        <source>creatura</source>
        <translation>creature</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Esci</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+59" />
        <location line="+13" />
        <source>Ci sono alcuni problemi con il dischetto.</source>
        <translation>There are some problems with the disk.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Devi eseguire %1 esercizi in %2 secondi.</source>
        <translation>You have to do %1 exercises in %2 seconds.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devi eseguire %1 esercizi.</source>
        <translation>You have to do %1 exercises.</translation>
    </message>
</context>
<context>
    <name>contalino::Scanner</name>
    <message>
        <location filename="../src/navigation/scanning.cpp" line="+179" />
        <source>indietro</source>
        <translation>back</translation>
    </message>
    <message>
        <location line="+17" />
        <source>riga %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <location line="+48" />
        <source>chiudi</source>
        <translation>close</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+155" />
        <source>invio</source>
        <translation>enter</translation>
    </message>
    <message>
        <location line="-153" />
        <location line="+153" />
        <source>cancella</source>
        <translation>delete</translation>
    </message>
</context>
<context>
    <name>contalino::TowersScreen</name>
    <message>
        <location filename="../src/exercises/towers/towersscreen.cpp" line="+33" />
        <source>mattoncino %1</source>
        <translation>brick %1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Ricomincia</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>contalino::VoiceScreen</name>
    <message>
        <location filename="../src/exercises/voice/voicescreen.cpp" line="+45" />
        <source>&amp;Riascolta</source>
        <translation>&amp;Listen again</translation>
    </message>
</context>
<context>
    <name>contalino::WordsScreen</name>
    <message>
        <location filename="../src/exercises/words/wordsscreen.cpp" line="+68" />
        <source>Scrivi il numero in lettere</source>
        <translation>Write the number in words</translation>
    </message>
</context>
<context>
    <name>contalino::catalogue</name>
    <message>
        <location filename="../src/core/catalogue.cpp" line="+15" />
        <source>&amp;0   Dalla voce al grafema - 1</source>
        <translation>&amp;0  From sound to digit - 1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;0    Voce grafema - 1</source>
        <translation>&amp;0  Sound to digit - 1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;1   Dalla voce al grafema - 2</source>
        <translation>&amp;1  From sound to digit - 2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;1    Voce grafema - 2</source>
        <translation>&amp;1  Sound to digit - 2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;2   Dalla voce al grafema - 3</source>
        <translation>&amp;2  From sound to digit - 3</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;2    Voce grafema - 3</source>
        <translation>&amp;2  Sound to digit - 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;3         Sistema il cartellino</source>
        <translation>&amp;3  Place the label</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;3  Sistema il cartellino</source>
        <translation>&amp;3  Place the label</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;4       Il posto del numero</source>
        <translation>&amp;4  The place of the number</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;4     Il posto del numero</source>
        <translation>&amp;4  Place of the number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;5              Ordina i numeri</source>
        <translation>&amp;5  Order the numbers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;5      Ordina i numeri</source>
        <translation>&amp;5  Order the numbers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;6  Numero in mezzo</source>
        <translation>&amp;6  Number in the middle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;6     Numero in mezzo</source>
        <translation>&amp;6  Number in the middle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;7  Numero successivo</source>
        <translation>&amp;7  Next number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;8       Numero precedente</source>
        <translation>&amp;8  Number before</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;8   Numero precedente</source>
        <translation>&amp;8  Number before</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;9     Numero che manca</source>
        <translation>&amp;9  Missing number</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;9   Numero che manca</source>
        <translation>&amp;9  Missing number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;0            Conta fino a 9  -  1°</source>
        <translation>&amp;0  Count to 9  -  1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;0  Conta fino a 9  -  1°</source>
        <translation>&amp;0  Count to 9  -  1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;1           Conta fino a 9  -  2°</source>
        <translation>&amp;1  Count to 9  -  2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;1 Conta fino a 9  -  2°</source>
        <translation>&amp;1  Count to 9  -  2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;2            Conta fino a 9  -  3°</source>
        <translation>&amp;2  Count to 9  -  3</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;2 Conta fino a 9  -  3°</source>
        <translation>&amp;2  Count to 9  -  3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;3              Conta fino a 9  -  4°</source>
        <translation>&amp;3  Count to 9  -  4</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;3 Conta fino a 9  -  4°</source>
        <translation>&amp;3  Count to 9  -  4</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;4           Confronta le torri</source>
        <translation>&amp;4  Compare the towers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;4   Confronta le torri</source>
        <translation>&amp;4  Compare the towers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;5          Confronta quantità</source>
        <translation>&amp;5  Compare amounts</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;5      Confronta quantità</source>
        <translation>&amp;5  Compare amounts</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;6             Torre in mezzo</source>
        <translation>&amp;6  Tower in the middle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;6      Torre in mezzo</source>
        <translation>&amp;6  Tower in the middle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;7       Torre successiva</source>
        <translation>&amp;7  Next tower</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;7  Torre successiva</source>
        <translation>&amp;7  Next tower</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;8          Torre  precedente</source>
        <translation>&amp;8  Tower before</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;8  Torre precedente</source>
        <translation>&amp;8  Tower before</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;9     Ordina le quantità - asc.</source>
        <translation>&amp;9  Order amounts - smallest first</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;9 Ordina quantità - asc</source>
        <translation>&amp;9  Order amounts - up</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;0    Ordina le quantità - disc.</source>
        <translation>&amp;0  Order amounts - largest first</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;0  Ordina quantità-disc.</source>
        <translation>&amp;0  Order amounts - down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;1         Confronta i numeri</source>
        <translation>&amp;1  Compare the numbers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;1   Confronta i numeri</source>
        <translation>&amp;1  Compare the numbers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;2   Ordina numeri - cresc.</source>
        <translation>&amp;2  Order numbers - smallest first</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;2 Ordina numeri - cresc.</source>
        <translation>&amp;2  Order numbers - up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;3   Ordina numeri - decresc.</source>
        <translation>&amp;3  Order numbers - largest first</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;3 Ordina num. decresc.</source>
        <translation>&amp;3  Order numbers - down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;4    Scrivi il numero in cifre</source>
        <translation>&amp;4  Write the number in digits</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;4         Scrivi  in cifre</source>
        <translation>&amp;4  Write in digits</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;5   Scrivi il numero in lettere</source>
        <translation>&amp;5  Write the number in words</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;5      Scrivi   in lettere</source>
        <translation>&amp;5  Write in words</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;6   Forma numeri con le dita</source>
        <translation>&amp;6  Make numbers with fingers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;6  Forma num. con dita</source>
        <translation>&amp;6  Numbers with fingers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;7              Aggiungi le dita</source>
        <translation>&amp;7  Add the fingers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;7       Aggiungi le dita</source>
        <translation>&amp;7  Add the fingers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;8   Forma num. con carte - 1</source>
        <translation>&amp;8  Numbers with cards - 1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;8 Forma n. con carte - 1</source>
        <translation>&amp;8  Numbers with cards - 1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;9   Forma num. con carte - 2</source>
        <translation>&amp;9  Numbers with cards - 2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;9 Forma n. con carte - 2</source>
        <translation>&amp;9  Numbers with cards - 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;0      Forma il numero 4</source>
        <translation>&amp;0  Make the number 4</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;0   Forma il numero 4</source>
        <translation>&amp;0  Make the number 4</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;1       Forma il numero 5</source>
        <translation>&amp;1  Make the number 5</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;1  Forma il numero 5</source>
        <translation>&amp;1  Make the number 5</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;2       Forma il numero 6</source>
        <translation>&amp;2  Make the number 6</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;2   Forma il numero 6</source>
        <translation>&amp;2  Make the number 6</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;3     Forma il numero 7</source>
        <translation>&amp;3  Make the number 7</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;3  Forma il numero  7</source>
        <translation>&amp;3  Make the number 7</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;4      Forma il numero 8</source>
        <translation>&amp;4  Make the number 8</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;4  Forma il numero 8</source>
        <translation>&amp;4  Make the number 8</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;5     Forma il numero 9</source>
        <translation>&amp;5  Make the number 9</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;5 Forma il numero 9</source>
        <translation>&amp;5  Make the number 9</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;6      Forma i numeri - 1</source>
        <translation>&amp;6  Make the numbers - 1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;6   Forma i numeri - 1</source>
        <translation>&amp;6  Make the numbers - 1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;7         Forma i numeri - 2</source>
        <translation>&amp;7  Make the numbers - 2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;7   Forma i numeri - 2</source>
        <translation>&amp;7  Make the numbers - 2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;8          Trova la somma</source>
        <translation>&amp;8  Find the sum</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;8  Trova la somma</source>
        <translation>&amp;8  Find the sum</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;9   Trova un addendo</source>
        <translation>&amp;9  Find an addend</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;9 Trova un addendo</source>
        <translation>&amp;9  Find an addend</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;0        Addizioni miste</source>
        <translation>&amp;0  Mixed additions</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;0   Addizioni miste</source>
        <translation>&amp;0  Mixed additions</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;1         Trova il resto</source>
        <translation>&amp;1  Find the difference</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;1    Trova il resto</source>
        <translation>&amp;1  Find the difference</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;2      Trova il sottraendo</source>
        <translation>&amp;2  Find the number taken away</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;3     Trova il minuendo</source>
        <translation>&amp;3  Find the starting number</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;3   Trova il minuendo</source>
        <translation>&amp;3  Find the starting number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;4    Sottrazioni miste</source>
        <translation>&amp;4  Mixed subtractions</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;4     Sottrazioni miste</source>
        <translation>&amp;4  Mixed subtractions</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;5      Numeri Ordinali - colora</source>
        <translation>&amp;5  Ordinal numbers - colour</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;5  Num. Ordinali-colora</source>
        <translation>&amp;5  Ordinals - colour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;6  Riordina numeri ordinali</source>
        <translation>&amp;6  Reorder ordinal numbers</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;6   Riordina num. ord.</source>
        <translation>&amp;6  Reorder ordinals</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;7    Numeri Ordinali - il posto</source>
        <translation>&amp;7  Ordinal numbers - the place</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;7   Num. ordinali il posto</source>
        <translation>&amp;7  Ordinals - the place</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Azzera conteggio</source>
        <translation>Reset the count</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>contalino::voice</name>
    <message>
        <location filename="../src/core/voicetext.cpp" line="+207" />
        <source>Per l'insegnante</source>
        <translation>For the teacher</translation>
    </message>
</context>
</TS>