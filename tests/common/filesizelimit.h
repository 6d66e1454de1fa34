#ifndef TESTS_FILESIZELIMIT_H
#define TESTS_FILESIZELIMIT_H

#include <csignal>
#include <sys/resource.h>

// While the object lives, a file this process writes may grow to `bytes`
// and no further: a write past it fails with EFBIG (SIGXFSZ is ignored), as
// on a medium without room.  The limit is lifted at the end of the scope,
// also when a check between returns early.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }
    // Puts the limit back as it was; false when that failed.
    bool lift()
    {
        if (!m_set)
            return true;
        m_set = false;
        return setrlimit(RLIMIT_FSIZE, &m_saved) == 0;
    }

private:
    rlimit m_saved{};
    bool m_set = false;
};

#endif
