#ifndef TSETUPTH_H
#define TSETUPTH_H

#include <QThread>

// The settings apply thread, owned by the main window and started by its
// users.  The apply itself is not built yet: a run ends at once.
class TSetupth : public QThread
{
    Q_OBJECT
public:
    explicit TSetupth(QObject *parent) : QThread(parent) {}

protected:
    void run() override {}
};

#endif
