#include "core/spelledout.h"

namespace contalino {

namespace {
struct Row {
    const char* code;
    const char* cardinals[kLargestSpelledCardinal + 1];
    const char* ordinals[10];
};
constexpr Row kRows[] = {
#include "spelledout.inc"
    {"", {}, {}},
};
}  // namespace

std::optional<NumberWords> spelledOut(const QString& code) {
    for (const Row& r : kRows) {
        if (code != QLatin1String(r.code) || code.isEmpty()) continue;
        NumberWords w;
        for (const char* c : r.cardinals) w.cardinals << QString::fromUtf8(c);
        for (const char* o : r.ordinals) w.ordinals << QString::fromUtf8(o ? o : "");
        return w;
    }
    return std::nullopt;
}

}  // namespace contalino
