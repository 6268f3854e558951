// contalino-disco proposte: the next step proposed for each child, shown and accepted.
#pragma once

#include <QStringList>

#include <filesystem>

namespace contalino::disco {

// `folder` is the class (or child, or disk) the first argument names; `args` the rest.
int proposals(const std::filesystem::path& folder, const QStringList& args);

}  // namespace contalino::disco
