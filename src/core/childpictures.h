// The children's own pictures (il contrassegno): the sign each child of a class finds on
// "Chi sei?", as on the child's peg and drawer at school. Number N is drawn at build time into
// gif/contrassegni/N.gif; a child's folder keeps only the number, so the order never changes
// (new pictures go at the end). Each is a thing a child of four names at once, and no two share
// a shape and a colour: a class of up to 100 children gives each child a picture of their own.
#pragma once

#include <QCoreApplication>

#include <array>

namespace contalino {

struct ChildPicture {
    const char* glyph;  // the Noto Color Emoji glyph it is drawn from (UTF-8)
    const char* name;   // what the teacher reads in the chooser (Italian; translated where shown)
};

inline constexpr std::array<ChildPicture, 100> kChildPictures{{
    {"🍎", QT_TRANSLATE_NOOP("contalino", "mela")},        {"🐱", QT_TRANSLATE_NOOP("contalino", "gatto")},       {"🐶", QT_TRANSLATE_NOOP("contalino", "cane")},       {"⭐", QT_TRANSLATE_NOOP("contalino", "stella")},       {"🚗", QT_TRANSLATE_NOOP("contalino", "macchina")},
    {"🎈", QT_TRANSLATE_NOOP("contalino", "palloncino")},  {"🐟", QT_TRANSLATE_NOOP("contalino", "pesce")},       {"🌸", QT_TRANSLATE_NOOP("contalino", "fiore")},      {"🍌", QT_TRANSLATE_NOOP("contalino", "banana")},       {"🐸", QT_TRANSLATE_NOOP("contalino", "rana")},
    {"⚽", QT_TRANSLATE_NOOP("contalino", "pallone")},     {"🍓", QT_TRANSLATE_NOOP("contalino", "fragola")},     {"🦋", QT_TRANSLATE_NOOP("contalino", "farfalla")},   {"🐤", QT_TRANSLATE_NOOP("contalino", "pulcino")},      {"🍄", QT_TRANSLATE_NOOP("contalino", "fungo")},
    {"🐢", QT_TRANSLATE_NOOP("contalino", "tartaruga")},   {"🚀", QT_TRANSLATE_NOOP("contalino", "razzo")},       {"🍦", QT_TRANSLATE_NOOP("contalino", "gelato")},     {"🐘", QT_TRANSLATE_NOOP("contalino", "elefante")},     {"☂️", QT_TRANSLATE_NOOP("contalino", "ombrello")},
    {"🐰", QT_TRANSLATE_NOOP("contalino", "coniglio")},    {"🐻", QT_TRANSLATE_NOOP("contalino", "orso")},        {"🐼", QT_TRANSLATE_NOOP("contalino", "panda")},      {"🦁", QT_TRANSLATE_NOOP("contalino", "leone")},        {"🦒", QT_TRANSLATE_NOOP("contalino", "giraffa")},
    {"🐮", QT_TRANSLATE_NOOP("contalino", "mucca")},       {"🐷", QT_TRANSLATE_NOOP("contalino", "maialino")},    {"🐵", QT_TRANSLATE_NOOP("contalino", "scimmia")},    {"🐧", QT_TRANSLATE_NOOP("contalino", "pinguino")},     {"🦉", QT_TRANSLATE_NOOP("contalino", "gufo")},
    {"🐴", QT_TRANSLATE_NOOP("contalino", "cavallo")},     {"🦄", QT_TRANSLATE_NOOP("contalino", "unicorno")},    {"🐝", QT_TRANSLATE_NOOP("contalino", "ape")},        {"🐞", QT_TRANSLATE_NOOP("contalino", "coccinella")},   {"🐙", QT_TRANSLATE_NOOP("contalino", "polpo")},
    {"🐬", QT_TRANSLATE_NOOP("contalino", "delfino")},     {"🐳", QT_TRANSLATE_NOOP("contalino", "balena")},      {"🦀", QT_TRANSLATE_NOOP("contalino", "granchio")},   {"🌻", QT_TRANSLATE_NOOP("contalino", "girasole")},     {"🌈", QT_TRANSLATE_NOOP("contalino", "arcobaleno")},
    {"🌙", QT_TRANSLATE_NOOP("contalino", "luna")},        {"🍐", QT_TRANSLATE_NOOP("contalino", "pera")},        {"🍉", QT_TRANSLATE_NOOP("contalino", "anguria")},    {"🍒", QT_TRANSLATE_NOOP("contalino", "ciliegie")},     {"🥕", QT_TRANSLATE_NOOP("contalino", "carota")},
    {"🚂", QT_TRANSLATE_NOOP("contalino", "treno")},       {"✈️", QT_TRANSLATE_NOOP("contalino", "aereo")},       {"⛵", QT_TRANSLATE_NOOP("contalino", "barca a vela")}, {"🚲", QT_TRANSLATE_NOOP("contalino", "bicicletta")}, {"🎸", QT_TRANSLATE_NOOP("contalino", "chitarra")},
    {"🏠", QT_TRANSLATE_NOOP("contalino", "casa")},        {"🔑", QT_TRANSLATE_NOOP("contalino", "chiave")},      {"🎁", QT_TRANSLATE_NOOP("contalino", "regalo")},     {"👑", QT_TRANSLATE_NOOP("contalino", "corona")},       {"🍀", QT_TRANSLATE_NOOP("contalino", "quadrifoglio")},
    {"🦕", QT_TRANSLATE_NOOP("contalino", "dinosauro")},
    {"🐑", QT_TRANSLATE_NOOP("contalino", "pecora")}, {"🐔", QT_TRANSLATE_NOOP("contalino", "gallina")}, {"🦆", QT_TRANSLATE_NOOP("contalino", "anatra")}, {"🐊", QT_TRANSLATE_NOOP("contalino", "coccodrillo")}, {"🦓", QT_TRANSLATE_NOOP("contalino", "zebra")},
    {"🐯", QT_TRANSLATE_NOOP("contalino", "tigre")}, {"🐨", QT_TRANSLATE_NOOP("contalino", "koala")}, {"🦔", QT_TRANSLATE_NOOP("contalino", "riccio")}, {"🐌", QT_TRANSLATE_NOOP("contalino", "lumaca")}, {"🦈", QT_TRANSLATE_NOOP("contalino", "squalo")},
    {"🐍", QT_TRANSLATE_NOOP("contalino", "serpente")}, {"🦜", QT_TRANSLATE_NOOP("contalino", "pappagallo")}, {"🦩", QT_TRANSLATE_NOOP("contalino", "fenicottero")}, {"🐭", QT_TRANSLATE_NOOP("contalino", "topo")}, {"🦊", QT_TRANSLATE_NOOP("contalino", "volpe")},
    {"🐫", QT_TRANSLATE_NOOP("contalino", "cammello")}, {"🦘", QT_TRANSLATE_NOOP("contalino", "canguro")}, {"🍇", QT_TRANSLATE_NOOP("contalino", "uva")}, {"🍊", QT_TRANSLATE_NOOP("contalino", "arancia")}, {"🍋", QT_TRANSLATE_NOOP("contalino", "limone")},
    {"🍍", QT_TRANSLATE_NOOP("contalino", "ananas")}, {"🌽", QT_TRANSLATE_NOOP("contalino", "pannocchia")}, {"🍕", QT_TRANSLATE_NOOP("contalino", "pizza")}, {"🍪", QT_TRANSLATE_NOOP("contalino", "biscotto")}, {"🎂", QT_TRANSLATE_NOOP("contalino", "torta")},
    {"🍭", QT_TRANSLATE_NOOP("contalino", "lecca-lecca")}, {"🚌", QT_TRANSLATE_NOOP("contalino", "autobus")}, {"🚒", QT_TRANSLATE_NOOP("contalino", "camion dei pompieri")}, {"🚜", QT_TRANSLATE_NOOP("contalino", "trattore")}, {"🚁", QT_TRANSLATE_NOOP("contalino", "elicottero")},
    {"☀️", QT_TRANSLATE_NOOP("contalino", "sole")}, {"⛄", QT_TRANSLATE_NOOP("contalino", "pupazzo di neve")}, {"🌵", QT_TRANSLATE_NOOP("contalino", "cactus")}, {"🌳", QT_TRANSLATE_NOOP("contalino", "albero")}, {"🥁", QT_TRANSLATE_NOOP("contalino", "tamburo")},
    {"🎺", QT_TRANSLATE_NOOP("contalino", "tromba")}, {"🪁", QT_TRANSLATE_NOOP("contalino", "aquilone")}, {"🎩", QT_TRANSLATE_NOOP("contalino", "cappello")}, {"✏️", QT_TRANSLATE_NOOP("contalino", "matita")}, {"🔔", QT_TRANSLATE_NOOP("contalino", "campana")},
    {"🐿️", QT_TRANSLATE_NOOP("contalino", "scoiattolo")}, {"🐹", QT_TRANSLATE_NOOP("contalino", "criceto")}, {"🦇", QT_TRANSLATE_NOOP("contalino", "pipistrello")}, {"🍩", QT_TRANSLATE_NOOP("contalino", "ciambella")},
}};

inline constexpr int kChildPictureCount = int(kChildPictures.size());

}  // namespace contalino
