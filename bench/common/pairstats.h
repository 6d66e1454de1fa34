#ifndef PAIRSTATS_H
#define PAIRSTATS_H

// Figures of a benchmark that runs two sides in interleaved rounds (A, B,
// A, B ...): the median of each side and the median of the per-round ratios
// A / B with their spread (lowest and highest ratio).

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

struct PairStats {
    std::vector<double> ours;
    std::vector<double> base;

    void add(double a, double b)
    {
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

    // "name: ours X unit, baseline Y unit, ratio R (spread LO..HI, N pairs)"
    void print(const char *name, const char *unit) const
    {
        const std::vector<double> r = ratios();
        const double lo = r.empty() ? 0.0 : *std::min_element(r.begin(), r.end());
        const double hi = r.empty() ? 0.0 : *std::max_element(r.begin(), r.end());
        std::printf("%s: ours %.3f %s, baseline %.3f %s, ratio %.2f (spread %.2f..%.2f, %zu pairs)\n",
                    name, median(ours), unit, median(base), unit, median(r), lo, hi, r.size());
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
