// The child's ratings: each run moves the child's ability, family and exercise offsets by how
// much the run's share of right answers differed from what they predicted, each part by how
// unsure it was (an Elo update with a Kalman gain, as Glicko does).
#include "core/nextstep.h"

#include <algorithm>
#include <cmath>

namespace contalino::nextstep {

namespace {

// Exercise number -> family, in the catalogue's order.
constexpr std::array<int, kExercises> kFamily = {
    0,  0,  0,  1,  1,  2,  3,  3,  3,  3,   // page 1: voice, place, order digits, neighbours
    4,  4,  4,  4,  5,  5,  6,  6,  6,  7,   // page 2: counting, comparing, towers, ordering quantities
    7,  5,  8,  8,  9,  9,  10, 10, 11, 11,  // page 3: comparing numbers, ordering numbers, words, fingers, cards
    12, 12, 12, 12, 12, 12, 13, 13, 14, 14,  // page 4: make the number, make the numbers, sums
    14, 14, 14, 14, 14, 15, 15, 15,          // page 5: subtractions, ordinals
};

// How far each part of a rating may be from the truth before any run (standard deviations on
// the logit scale), and how much it may drift each day away from it.
constexpr double kAbilitySpread = 1.0, kFamilySpread = 0.7, kOwnSpread = 0.7;
constexpr double kDriftPerDay = 0.006;     // three weeks away: about a third of a family's spread
constexpr double kDifficultySpread = 0.4;  // the class's difficulty, shrinking with its runs

double sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

int rankInFamily(int exercise) {
    int rank = 0;
    for (int x = 0; x < exercise; ++x) rank += kFamily[std::size_t(x)] == kFamily[std::size_t(exercise)] ? 1 : 0;
    return rank;
}

// The correct answers a run keeps once a time over the limit has taken its share.
double keptCorrect(double correct, double seconds, const Goal& g) {
    if (!g.timed || seconds <= g.seconds || seconds <= 0) return correct;
    return std::floor(correct / seconds * g.seconds);
}

// The smallest score whose bar reaches `pass` percent of `required`.
int neededScore(int required, int pass) {
    if (pass <= 0) return 0;
    for (int s = 0; s <= required; ++s)
        if (s * 100 / required >= pass) return s;
    return required + 1;  // above 100 %: only a score beyond the required count fills it
}

}  // namespace

int familyOf(int exercise) { return kFamily[std::size_t(std::clamp(exercise, 0, kExercises - 1))]; }

int barPercent(const Run& r, const Goal& g) {
    const int c = int(keptCorrect(r.correct, r.seconds, g));
    const int s = c - r.errors;
    if (g.required <= 0 || s > g.required) return 100;
    if (s < 0) return 0;
    return s * 100 / g.required;
}

bool runMet(const Run& r, int pass, const Goal& timing) {
    if (r.correct <= 0) return false;
    Goal own = timing;
    own.required = r.correct;
    return barPercent(r, own) >= pass;
}

double passChance(double accuracy, const Goal& g, double secondsPerAnswer) {
    const double p = std::clamp(accuracy, 1e-6, 1.0 - 1e-6);
    const int required = std::max(1, g.required);
    int kept = required;
    if (g.timed && secondsPerAnswer > 0) {
        const double answers = required / p;  // expected answers until the required count
        kept = int(keptCorrect(required, secondsPerAnswer * answers, g));
    }
    const int maxErrors = kept - neededScore(required, g.pass);
    if (g.pass <= 0) return 1.0;
    if (maxErrors < 0) return 0.0;
    // P(errors <= maxErrors), errors before `required` right answers: negative binomial.
    double term = std::pow(p, required);  // no error
    double sum = term;
    for (int k = 1; k <= maxErrors; ++k) {
        term *= (1.0 - p) * double(required + k - 1) / double(k);
        sum += term;
    }
    return std::min(1.0, sum);
}

Difficulties::Difficulties() {
    for (int x = 0; x < kExercises; ++x) rating_[std::size_t(x)] = prior(x);
}

double Difficulties::prior(int exercise) {
    // Later pages are harder, and within a family each variant builds on the one before.
    return -0.5 + 0.05 * exercise + 0.15 * rankInFamily(exercise);
}

void Difficulties::adjust(int exercise, double by) {
    rating_[std::size_t(exercise)] += by;
    ++runs_[std::size_t(exercise)];
}

std::vector<int> Difficulties::pathOrder() const {
    std::vector<int> order(kExercises);
    for (int x = 0; x < kExercises; ++x) order[std::size_t(x)] = x;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int pageA = a / 10, pageB = b / 10;
        if (pageA != pageB) return pageA < pageB;
        return of(a) < of(b);
    });
    return order;
}

double ChildModel::logit(int exercise, const Difficulties& d) const {
    const std::size_t x = std::size_t(exercise);
    return ability_ + family_[std::size_t(familyOf(exercise))] + own_[x] - d.of(exercise);
}

// The variance of the child's logit on an exercise today: each part's, grown with the days since
// the child last practised it.
double ChildModel::uncertainty(int exercise, long long today) const {
    const std::size_t x = std::size_t(exercise), f = std::size_t(familyOf(exercise));
    const double away = runs_[x] > 0 ? double(std::max(0LL, today - lastRun_[x])) : 0.0;
    const double sinceAny = lastDay_ > 0 ? double(std::max(0LL, today - lastDay_)) : 0.0;
    const double a = std::min(1.0, abilityU_ + sinceAny * kDriftPerDay / (kAbilitySpread * kAbilitySpread));
    const double fu = std::min(1.0, familyU_[f] + away * kDriftPerDay / (kFamilySpread * kFamilySpread));
    const double o = std::min(1.0, ownU_[x] + away * kDriftPerDay / (kOwnSpread * kOwnSpread));
    return a * kAbilitySpread * kAbilitySpread + fu * kFamilySpread * kFamilySpread + o * kOwnSpread * kOwnSpread;
}

void ChildModel::observe(const Run& r, const Goal& g, Difficulties& d) {
    const int answers = r.correct + r.errors;
    if (answers <= 0) return;
    const std::size_t x = std::size_t(r.exercise), f = std::size_t(familyOf(r.exercise));
    // Days away first widen what is known (the child may have forgotten, or practised elsewhere).
    const double away = runs_[x] > 0 ? double(std::max(0LL, r.day - lastRun_[x])) : 0.0;
    const double sinceAny = lastDay_ > 0 ? double(std::max(0LL, r.day - lastDay_)) : 0.0;
    abilityU_ = std::min(1.0, abilityU_ + sinceAny * kDriftPerDay / (kAbilitySpread * kAbilitySpread));
    familyU_[f] = std::min(1.0, familyU_[f] + away * kDriftPerDay / (kFamilySpread * kFamilySpread));
    ownU_[x] = std::min(1.0, ownU_[x] + away * kDriftPerDay / (kOwnSpread * kOwnSpread));

    // The score weighs time as the bar does: a run over its limit keeps fewer right answers.
    const double score = keptCorrect(r.correct, r.seconds, g) / double(answers);
    const double p = sigmoid(logit(r.exercise, d));
    const double info = answers * p * (1.0 - p);  // what the run tells about the logit
    const double vA = abilityU_ * kAbilitySpread * kAbilitySpread, vF = familyU_[f] * kFamilySpread * kFamilySpread,
                 vO = ownU_[x] * kOwnSpread * kOwnSpread;
    const double vD = kDifficultySpread * kDifficultySpread / (1.0 + d.runsOf(r.exercise) / 10.0);
    const double v = vA + vF + vO + vD;
    const double step = answers * (score - p) / (1.0 + v * info);
    ability_ += vA * step;
    family_[f] += vF * step;
    own_[x] += vO * step;
    d.adjust(r.exercise, -vD * step);
    const double shrink = info / (1.0 + v * info);
    abilityU_ = std::max(0.02, abilityU_ * (1.0 - vA * shrink));
    familyU_[f] = std::max(0.02, familyU_[f] * (1.0 - vF * shrink));
    ownU_[x] = std::max(0.02, ownU_[x] * (1.0 - vO * shrink));

    const double perAnswer = r.seconds > 0 ? double(r.seconds) / answers : 0.0;
    if (perAnswer > 0) secondsPerAnswer_[x] = secondsPerAnswer_[x] > 0 ? 0.6 * secondsPerAnswer_[x] + 0.4 * perAnswer : perAnswer;
    ++runs_[x];
    lastRun_[x] = r.day;
    lastDay_ = std::max(lastDay_, r.day);
}

Estimate ChildModel::estimate(int exercise, const Goal& g, const Difficulties& d, long long today) const {
    const std::size_t x = std::size_t(exercise);
    const double mean = logit(exercise, d);
    const double v = uncertainty(exercise, today);
    Estimate e;
    e.accuracy = sigmoid(mean);
    e.runs = runs_[x];
    e.secondsPerAnswer = secondsPerAnswer_[x];
    // The chance over what the child may really be: three-point Gauss-Hermite on the logit.
    const double spread = std::sqrt(3.0 * v);
    e.passChance = (passChance(sigmoid(mean - spread), g, e.secondsPerAnswer) + 4.0 * passChance(e.accuracy, g, e.secondsPerAnswer) +
                    passChance(sigmoid(mean + spread), g, e.secondsPerAnswer)) /
                   6.0;
    // Sure when the rating is known closely, or when what the child may really be changes the
    // chance little (a child who always passes, or always fails, is rated loosely at the ends of
    // the scale, where it matters little).
    const double prior = kAbilitySpread * kAbilitySpread + kFamilySpread * kFamilySpread + kOwnSpread * kOwnSpread;
    const double closely = 1.0 - std::sqrt(v / prior);
    const double little = 1.0 - (passChance(sigmoid(mean + spread), g, e.secondsPerAnswer) - passChance(sigmoid(mean - spread), g, e.secondsPerAnswer));
    e.sureness = std::clamp(std::max(closely, little), 0.0, 1.0);
    return e;
}

}  // namespace contalino::nextstep
