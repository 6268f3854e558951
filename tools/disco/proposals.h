// contalino-disco proposte and passo: the next step proposed for each child, shown and accepted,
// and the path that moves on by itself.
#pragma once

#include <QStringList>

#include <filesystem>

namespace contalino::disco {

// `folder` is the class (or child, or disk) the first argument names; `args` the rest.
int proposals(const std::filesystem::path& folder, const QStringList& args);
// contalino-disco passo CARTELLA [--da-solo si|no] [--nuovi N]: the path that moves on by itself.
int selfMoving(const std::filesystem::path& folder, const QStringList& args);

}  // namespace contalino::disco
