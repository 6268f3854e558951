// The children's own pictures (il contrassegno): the sign each child of a class finds on
// "Chi sei?", as on the child's peg and drawer at school. Number N is drawn at build time into
// gif/contrassegni/N.gif; a child's folder keeps only the number, so the order never changes
// (new pictures go at the end). Each is a thing a child of four names at once, and no two share
// a shape and a colour: a class of up to 100 children gives each child a picture of their own.
#pragma once

#include <array>

namespace contalino {

struct ChildPicture {
    const char* glyph;  // the Noto Color Emoji glyph it is drawn from (UTF-8)
    const char* name;   // what the teacher reads in the chooser (Italian)
};

inline constexpr std::array<ChildPicture, 100> kChildPictures{{
    {"🍎", "mela"},        {"🐱", "gatto"},       {"🐶", "cane"},       {"⭐", "stella"},       {"🚗", "macchina"},
    {"🎈", "palloncino"},  {"🐟", "pesce"},       {"🌸", "fiore"},      {"🍌", "banana"},       {"🐸", "rana"},
    {"⚽", "pallone"},     {"🍓", "fragola"},     {"🦋", "farfalla"},   {"🐤", "pulcino"},      {"🍄", "fungo"},
    {"🐢", "tartaruga"},   {"🚀", "razzo"},       {"🍦", "gelato"},     {"🐘", "elefante"},     {"☂️", "ombrello"},
    {"🐰", "coniglio"},    {"🐻", "orso"},        {"🐼", "panda"},      {"🦁", "leone"},        {"🦒", "giraffa"},
    {"🐮", "mucca"},       {"🐷", "maialino"},    {"🐵", "scimmia"},    {"🐧", "pinguino"},     {"🦉", "gufo"},
    {"🐴", "cavallo"},     {"🦄", "unicorno"},    {"🐝", "ape"},        {"🐞", "coccinella"},   {"🐙", "polpo"},
    {"🐬", "delfino"},     {"🐳", "balena"},      {"🦀", "granchio"},   {"🌻", "girasole"},     {"🌈", "arcobaleno"},
    {"🌙", "luna"},        {"🍐", "pera"},        {"🍉", "anguria"},    {"🍒", "ciliegie"},     {"🥕", "carota"},
    {"🚂", "treno"},       {"✈️", "aereo"},       {"⛵", "barca a vela"}, {"🚲", "bicicletta"}, {"🎸", "chitarra"},
    {"🏠", "casa"},        {"🔑", "chiave"},      {"🎁", "regalo"},     {"👑", "corona"},       {"🍀", "quadrifoglio"},
    {"🦕", "dinosauro"},
    {"🐑", "pecora"}, {"🐔", "gallina"}, {"🦆", "anatra"}, {"🐊", "coccodrillo"}, {"🦓", "zebra"},
    {"🐯", "tigre"}, {"🐨", "koala"}, {"🦔", "riccio"}, {"🐌", "lumaca"}, {"🦈", "squalo"},
    {"🐍", "serpente"}, {"🦜", "pappagallo"}, {"🦩", "fenicottero"}, {"🐭", "topo"}, {"🦊", "volpe"},
    {"🐫", "cammello"}, {"🦘", "canguro"}, {"🍇", "uva"}, {"🍊", "arancia"}, {"🍋", "limone"},
    {"🍍", "ananas"}, {"🌽", "pannocchia"}, {"🍕", "pizza"}, {"🍪", "biscotto"}, {"🎂", "torta"},
    {"🍭", "lecca-lecca"}, {"🚌", "autobus"}, {"🚒", "camion dei pompieri"}, {"🚜", "trattore"}, {"🚁", "elicottero"},
    {"☀️", "sole"}, {"⛄", "pupazzo di neve"}, {"🌵", "cactus"}, {"🌳", "albero"}, {"🥁", "tamburo"},
    {"🎺", "tromba"}, {"🪁", "aquilone"}, {"🎩", "cappello"}, {"✏️", "matita"}, {"🔔", "campana"},
    {"🐿️", "scoiattolo"}, {"🐹", "criceto"}, {"🦇", "pipistrello"}, {"🍩", "ciambella"},
}};

inline constexpr int kChildPictureCount = int(kChildPictures.size());

}  // namespace contalino
