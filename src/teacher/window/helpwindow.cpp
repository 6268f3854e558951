#include "teacher/window/helpwindow.h"
#include "platform/texts.h"

#include "path/classchanges.h"
#include "path/childlock.h"
#include "teacher/child/diskreport.h"
#include "teacher/child/week.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace contalino::teacher {

QString teacherGuideIndexHtml() {
    return tr(
        "<b>Indice:</b> <a href='#dischetto'>Il dischetto di un bambino</a> · <a href='#obiettivi'>Gli obiettivi</a> · "
        "<a href='#risultati'>I risultati</a> · <a href='#classe'>La classe</a> · <a href='#chisei'>«Chi sei?»</a> · "
        "<a href='#lucchetto'>Un bambino, un computer</a> · <a href='#aiutare'>Da aiutare</a> · "
        "<a href='#bambino'>Il menu Bambino</a> · <a href='#settimana'>La settimana e l'archivio</a> · "
        "<a href='#resoconti'>Resoconti e fogli di calcolo</a> · <a href='#aiuti'>Gli aiuti</a> · <a href='#computer'>La classe di un'aula</a>");
}

QString teacherGuideHtml() {
    return tr(
               "<h1>Contalino per l'insegnante</h1>"

               "<h2><a name='dischetto'></a>Il dischetto di un bambino</h2>"
               "<p>Il lavoro di un bambino sta in una cartella: una chiavetta, oppure la sua cartella nella classe. Per un "
               "bambino nuovo inserisci la chiavetta e scegli <b>Nuovo dischetto…</b>; per aprirne uno scegli "
               "<b>Apri cartella…</b> o la chiavetta nell'elenco <b>Dischetto</b>, che si aggiorna da solo quando ne "
               "inserisci una.</p>"

               "<h2><a name='obiettivi'></a>Gli obiettivi</h2>"
               "<p>Nella scheda <b>Obiettivi</b> spunta «Nel percorso» per gli esercizi che il bambino deve fare e scrivi "
               "quante risposte esatte servono (da %5 a %6), la soglia per passare alla pagina dopo (da %7 a %8%) e, se "
               "vuoi, il tempo massimo in secondi (da %9 a %10). Un numero fuori da questi limiti non viene preso: un avviso dice quali sono. "
               "Poi premi <b>Salva gli obiettivi</b>.</p>"
               "<p>Ogni modifica degli obiettivi, da qui o da <tt>contalino-disco</tt>, conserva quelli di prima nella "
               "cartella <tt>Impostazionikvr/precedenti</tt> del bambino: <b>File ▸ Annulla l'ultima modifica degli "
               "obiettivi</b> annulla l'ultima modifica fatta, a un bambino o a un gruppo della classe, dopo aver detto "
               "quale. Anche l'annullamento si può annullare: gli obiettivi che sostituisce restano conservati.</p>"

               "<h2><a name='risultati'></a>I risultati</h2>"
               "<p>La scheda <b>Risultati</b> mostra, pagina per pagina, ogni volta che il bambino ha finito un esercizio "
               "e la barra che vede nel suo percorso: rossa per quanto manca, verde per quanto ha fatto. Si aggiorna da "
               "sola mentre il bambino lavora. Per un esercizio fatto molte volte, un doppio clic su «… prima» mostra le "
               "volte più vecchie.</p>"

               "<h2><a name='classe'></a>La classe</h2>"
               "<p>Una classe è una cartella (di solito sul server della scuola) con una cartella per bambino, fatta "
               "come un dischetto. Per cominciare scegli <b>File ▸ Nuova classe…</b> (la cartella delle classi della scuola "
               "e il nome, per esempio 1A), oppure <b>Apri classe…</b>, e poi <b>Aggiungi bambini…</b>: scrivi o incolla i nomi, uno "
               "per riga. Se apri la cartella della scuola, che contiene più classi, ti viene chiesto quale aprire; la "
               "finestra riapre da sola l'ultima classe usata.</p>"
               "<p>La scheda <b>Classe</b> ha un bambino per riga e un esercizio per colonna (quelli nel percorso di "
               "qualcuno, o tutti e 48). Il colore di ogni casella dice a che punto è il bambino (la legenda è sotto la "
               "tabella): <b>bianco</b> «da fare» quando non l'ha mai provato; <b>arancione</b> «da superare» quando è "
               "ancora lontano; <b>giallo</b> quando la barra è almeno a metà; <b>rosso</b> «da aiutare» dopo 3 volte "
               "senza superarlo; <b>verde</b> «superato», «fatto» quando la barra è piena; <b>grigio</b> «—» quando non è "
               "nel suo percorso. Sopra la tabella ci sono i nomi dei bambini da aiutare; «Solo i bambini da aiutare» "
               "nasconde gli altri. Un doppio clic sul nome apre la cartella del bambino. Passa con il mouse su una casella per i numeri; un doppio clic apre i risultati del "
               "bambino proprio a quell'esercizio. La tabella si aggiorna da sola mentre i bambini lavorano.</p>"
               "<p>Per dare gli stessi obiettivi a più bambini selezionali nella tabella e scegli <b>Obiettivi ai "
               "selezionati…</b>: scegli da dove prenderli, leggi che cosa cambia per ognuno (gli esercizi tolti sono "
               "segnalati) e conferma.</p>"

               "<h2><a name='chisei'></a>«Chi sei?»</h2>"
               "<p>In una classe il bambino che sceglie <b>Percorso</b> trova tutti i compagni: tocca il suo nome, accanto "
               "alla sua figura, e comincia. Ogni bambino della classe ha una figura diversa (ce ne sono %1), così chi non "
               "sa ancora leggere si riconosce, come dal contrassegno del suo armadietto.</p>"

               "<h2><a name='lucchetto'></a>Un bambino, un computer</h2>"
               "<p>Mentre un bambino lavora, la sua cartella ha un lucchetto (il file nascosto <tt>%2</tt>): un altro "
               "computer dell'aula non lo può scegliere nello stesso momento, così i suoi risultati non si mescolano. Il "
               "lucchetto si rinnova ogni minuto; quello di un computer spento o bloccato si libera da solo dopo tre minuti. "
               "Finché un bambino lavora non lo si può spostare né togliere dalla classe, e la sua nuova settimana aspetta.</p>"

               "<h2><a name='aiutare'></a>Da aiutare</h2>"
               "<p>La colonna <b>Da aiutare</b> nomina, per ogni bambino, gli esercizi che ha provato tre volte o più senza "
               "superarli, con le volte e la barra («Dalla voce al grafema - 1: 3 volte, 40%»), e le cartelle che hanno un "
               "problema. Lo stesso elenco è nel resoconto della classe.</p>"

               "<h2><a name='bambino'></a>Il menu Bambino</h2>"
               "<p>Scegli un bambino nella tabella (o fai clic con il tasto destro sulla sua riga) e poi <b>Bambino</b>: "
               "<b>Cambia il nome…</b> (la cartella resta com'è); <b>Scegli la figura…</b> (le figure grigie sono già di "
               "altri); <b>Sposta in un'altra classe…</b>, con tutto il suo lavoro; <b>Togli dalla classe…</b>: non si "
               "cancella niente, la sua cartella va in «%3» dentro la classe, con la data; <b>Rimetti un bambino "
               "tolto…</b> lo fa tornare.</p>"

               "<h2><a name='settimana'></a>La settimana e l'archivio</h2>"
               "<p><b>Nuova settimana…</b> mette i risultati di adesso nell'archivio del bambino (la cartella "
               "<tt>%4</tt>, una per settimana) e fa ripartire le barre da zero; gli obiettivi restano. Nella scheda "
               "<b>Classe</b> vale per i bambini selezionati o, se non ne selezioni nessuno, per tutti. Le settimane "
               "passate si rivedono nella scheda <b>Risultati</b>, scegliendole in <b>Settimana</b>.</p>"

               "<h2><a name='resoconti'></a>Resoconti e fogli di calcolo</h2>"
               "<p><b>Resoconto in PDF…</b> e <b>Stampa il resoconto…</b> fanno il resoconto del bambino aperto; nella "
               "scheda <b>Classe</b>, quelli della classe, con tutte le pagine che servono. <b>Esporta per il foglio di "
               "calcolo…</b> salva un file <b>.ods</b> (LibreOffice Calc, con numeri, percentuali e date veri: la tabella "
               "della classe, gli esercizi di ogni bambino, le volte) oppure CSV. Ogni file legge le cartelle nel momento "
               "in cui lo fai e ha nel nome la classe o il bambino e la data («Resoconto 1A 2026-12-16.pdf»), così quello "
               "della settimana dopo non lo sostituisce.</p>"

               "<h2><a name='aiuti'></a>Gli aiuti</h2>"
               "<p>Per un bambino che non sa ancora leggere, Contalino legge ad alta voce i testi: i messaggi quando si "
               "aprono, la consegna di ogni esercizio (un clic sulla consegna la ripete), i titoli degli esercizi quando il "
               "puntatore si ferma su di essi e i nomi su «Chi sei?». Per un bambino che usa uno o due sensori, una cornice "
               "nera e gialla passa da un comando all'altro: con un sensore va avanti da sola al ritmo scelto e il sensore "
               "sceglie; con due, Spazio va avanti e Invio sceglie. Si sceglie una carta e poi il suo posto; una risposta "
               "da scrivere si compone da una fila di cifre o di lettere; i comandi in alto (<b>Esci</b>) vengono dopo "
               "quelli della schermata. I nomi e gli esercizi si scelgono per righe: prima la riga, poi il nome. Per chi "
               "tocca il sensore senza volerlo, una pressione conta solo se dura abbastanza; per chi trema, le pressioni "
               "subito dopo un'altra si possono ignorare. Gli aiuti di un bambino si scelgono con <b>File ▸ "
               "Aiuti per il bambino…</b> o, nella scheda <b>Classe</b>, con <b>Bambino ▸ Aiuti…</b> (anche "
               "<tt>contalino-disco aiuti</tt>); restano nel file <tt>aiuti.txt</tt> della sua cartella. Spenti, "
               "Contalino è come sempre.</p>"

               "<h2><a name='computer'></a>La classe di un'aula</h2>"
               "<p>Perché tutti i computer di un'aula aprano la stessa classe, il tecnico scrive una volta, in "
               "<tt>/etc/xdg/Contalino/Contalino.conf</tt>:</p><pre>[classe]\ncartella=/srv/scuola/classi/1A</pre>"
               "<p>Con <tt>[aiuti]</tt> e <tt>voce=true</tt> nello stesso file, il computer legge i testi a tutti i "
               "bambini; con <tt>scansione=uno</tt> (o <tt>due</tt>) e <tt>passo=2</tt>, ogni schermata si usa con i sensori "
               "fin dall'avvio, anche negli esercizi liberi. Con <tt>lingua=en</tt> lo stesso computer mostra e dice tutto in "
               "inglese (senza, la lingua è quella del computer); la lingua di un solo bambino si sceglie con <tt>contalino-disco "
               "aiuti CARTELLA --lingua en</tt>.</p>"
               "<p>Un computer può anche aprire una cartella indicata dalla variabile <tt>CONTALINO_DISK</tt>. Lo stesso si "
               "fa dal terminale con <tt>contalino-disco</tt> (vedi <tt>man contalino-disco</tt>).</p>")
        .arg(classroom::kPictureCount)
        .arg(QString::fromLatin1(ChildLock::kFileName), QString::fromUtf8(classroom::kRemovedFolder), QString::fromLatin1(kArchiveFolder))
        .arg(kMinRequired)
        .arg(kMaxRequired)
        .arg(kMinPass)
        .arg(kMaxPass)
        .arg(kMinSeconds)
        .arg(kMaxSeconds);
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Come si usa — Contalino per l'insegnante"));
    auto* layout = new QVBoxLayout(this);
    // The index stays above the text: opened at a part, the guide still shows where the others are.
    index_ = new QLabel(teacherGuideIndexHtml());
    index_->setTextFormat(Qt::RichText);
    index_->setWordWrap(true);
    index_->setAccessibleName(tr("Indice della guida"));
    index_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(index_);
    text_ = new QTextBrowser;
    text_->setAccessibleName(tr("Guida"));
    text_->setOpenLinks(true);
    text_->setHtml(teacherGuideHtml());
    layout->addWidget(text_, 1);
    connect(index_, &QLabel::linkActivated, text_, [this](const QString& link) { text_->scrollToAnchor(link.mid(1)); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(760, 620);
}

void HelpWindow::showPart(const QString& part) {
    show();
    raise();
    activateWindow();
    text_->scrollToAnchor(part);
}

}  // namespace contalino::teacher
