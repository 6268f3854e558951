// Named plans kept in the school's folder, beside its classes: one file a plan in
// "piani-contalino", so that every class on the share and next year's find them.
#include "teacher/class/classplan.h"
#include "platform/texts.h"

#include "platform/drive.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <algorithm>
#include <system_error>

namespace contalino::teacher {

namespace fs = std::filesystem;

namespace {

const QString kHeader = QStringLiteral("Contalino, piano della classe");
constexpr std::size_t kMaxPlanBytes = 16 * 1024;

// A file name a share takes from the plan's name: no separators, no characters Windows refuses,
// no dot or blank at the end, not too long.
QString fileNameOf(const QString& name) {
    QString base = name.simplified().left(80);
    for (QChar& c : base)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || !c.isPrint()) c = QLatin1Char('-');
    while (base.endsWith(QLatin1Char('.')) || base.endsWith(QLatin1Char(' '))) base.chop(1);
    if (base.isEmpty()) base = QStringLiteral("piano");
    return base;
}

// A plan's file read back: none when it is not one whole plan.
std::optional<NamedPlan> readPlanFile(const fs::path& file) {
    const std::optional<std::string> bytes = readSmallFile(file, kMaxPlanBytes);
    if (!bytes) return std::nullopt;
    const std::string_view text = withoutByteOrderMark(*bytes);
    QStringList lines = QString::fromUtf8(text.data(), qsizetype(text.size())).split(QStringLiteral("\n"));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() != 3 || lines[0] != kHeader || lines[1].simplified().isEmpty()) return std::nullopt;
    const auto targets = planOfText(lines[2]);
    if (!targets) return std::nullopt;
    return NamedPlan{lines[1].simplified(), *targets, true};
}

}  // namespace

fs::path schoolPlansFolder(const fs::path& classFolder) {
    if (classFolder.empty() || !classFolder.has_parent_path()) return {};
    return classFolder.parent_path() / kSchoolPlansFolder;
}

std::vector<NamedPlan> schoolPlans(const fs::path& plansFolder, QStringList* damaged) {
    std::vector<NamedPlan> plans;
    if (plansFolder.empty()) return plans;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(plansFolder, ec)) {
        std::error_code e2;
        if (!entry.is_regular_file(e2) || entry.path().extension() != ".txt") continue;
        if (std::optional<NamedPlan> plan = readPlanFile(entry.path())) {
            plans.push_back(std::move(*plan));
        } else if (damaged) {
            *damaged << tr("Il piano nel file «%1» della cartella della scuola è rovinato: non è offerto.")
                            .arg(oneLine(textOf(entry.path().filename()), 100));
        }
    }
    std::sort(plans.begin(), plans.end(), [](const NamedPlan& a, const NamedPlan& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return plans;
}

QString saveSchoolPlan(const NamedPlan& plan, const fs::path& plansFolder) {
    const QString name = plan.name.simplified();
    try {
        std::error_code ec;
        fs::create_directories(plansFolder, ec);
        if (ec) throw std::system_error(ec);
        // The plan of the same name is replaced; another name that makes the same file name gets
        // a file of its own.
        const QString base = fileNameOf(name);
        fs::path file;
        for (int n = 1;; ++n) {
            file = plansFolder / pathOf(n == 1 ? base + QStringLiteral(".txt") : QStringLiteral("%1 (%2).txt").arg(base).arg(n));
            const std::optional<NamedPlan> there = readPlanFile(file);
            if (!fs::exists(file, ec) || (there && there->name == name)) break;
        }
        writeWholeFile(file, {kHeader, name, planText(plan.targets)});
        return {};
    } catch (const std::exception& failure) {
        return tr("Il piano «%1» non è stato salvato nella cartella della scuola (%2).").arg(oneLine(name, 80), failureReason(failure));
    }
}

}  // namespace contalino::teacher
