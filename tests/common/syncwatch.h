#ifndef TESTS_SYNCWATCH_H
#define TESTS_SYNCWATCH_H

// Counts the flash syncs (fsync, fdatasync) of the test program, Qt's own
// included, by the thread that makes them: a program that links
// syncwatch.cpp takes these calls before the C library does.
class SyncWatch
{
public:
    // Counts from now on; "here" is the thread that makes the watch.
    SyncWatch();
    ~SyncWatch();

    int here() const;
    int elsewhere() const;
};

#endif
