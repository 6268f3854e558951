// The program's texts in the language of now (core/language.h chooses it). A class with Q_OBJECT
// has its own tr(); everything else in the program (free functions, tables, plain classes) finds
// this one. A translation is looked up by its Italian text whatever class asks for it (its
// context only groups the texts for the translator: see the translations' build).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace contalino {

inline QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("contalino", text, disambiguation, n);
}

}  // namespace contalino
