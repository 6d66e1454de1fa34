#ifndef PAIRSTATS_H
#define PAIRSTATS_H

// Figures of a benchmark that runs two sides in interleaved rounds (A, B,
// A, B ...): the median of each side and the median of the per-round ratios
// A / B with their spread (lowest and highest ratio).  Every figure's line
// ends with how many pairs or runs it stands on and the machine's load over
// them.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// The machine's load: the one-minute figure of /proc/loadavg; -1 when it
// cannot be read.
inline double loadNow()
{
    double load = -1.0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1.0;
        std::fclose(f);
    }
    return load;
}

// "load A..B": the load when a figure's runs began and now.
inline std::string loadSpan(double from)
{
    char text[64];
    std::snprintf(text, sizeof text, "load %.2f..%.2f", from, loadNow());
    return text;
}

// The end of a line that is not a pair figure: "(N what, load A..B)".
inline std::string countAndLoad(size_t n, const char *what, double from)
{
    return "(" + std::to_string(n) + " " + what + ", " + loadSpan(from) + ")";
}

struct PairStats {
    std::vector<double> ours;
    std::vector<double> base;
    double loadFrom = -1.0;     // the load when the pairs began

    // Called before the first pair runs, it takes the load then; otherwise
    // the first add takes it.
    void starting()
    {
        if (ours.empty() && loadFrom < 0.0)
            loadFrom = loadNow();
    }

    void add(double a, double b)
    {
        starting();
        ours.push_back(a);
        base.push_back(b);
    }

    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    }

    std::vector<double> ratios() const
    {
        std::vector<double> r;
        for (size_t i = 0; i < ours.size() && i < base.size(); ++i)
            r.push_back(base[i] > 0.0 ? ours[i] / base[i] : 0.0);
        return r;
    }

    // "name: ours X unit, baseline Y unit, ratio R (spread LO..HI, N pairs,
    // load A..B)"; with a goal for the ratio, "; K of N pairs over the goal
    // of ratio G" before the closing parenthesis.
    void print(const char *name, const char *unit, double goalRatio = 0.0) const
    {
        const std::vector<double> r = ratios();
        const double lo = r.empty() ? 0.0 : *std::min_element(r.begin(), r.end());
        const double hi = r.empty() ? 0.0 : *std::max_element(r.begin(), r.end());
        char goal[96] = "";
        if (goalRatio > 0.0)
            std::snprintf(goal, sizeof goal, "; %zu of %zu pairs over the goal of ratio %g",
                          size_t(std::count_if(r.begin(), r.end(), [goalRatio](double x) { return x > goalRatio; })),
                          r.size(), goalRatio);
        std::printf("%s: ours %.3f %s, baseline %.3f %s, ratio %.2f (spread %.2f..%.2f, %zu pairs, %s%s)\n",
                    name, median(ours), unit, median(base), unit, median(r), lo, hi, r.size(),
                    loadSpan(loadFrom).c_str(), goal);
        std::fflush(stdout);
    }
};

inline double clockMs(clockid_t clock)
{
    timespec ts;
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

#endif
