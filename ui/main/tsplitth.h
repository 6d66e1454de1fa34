#ifndef TSPLITTH_H
#define TSPLITTH_H

#include <QThread>

// The layout thread: switches the live output to a layout and page off the
// GUI thread, one change at a time.  Owned by the main window; the fields
// are written before each start.
class TSplitTh : public QThread
{
    Q_OBJECT
public:
    explicit TSplitTh(QObject *parent);

    // The layout and page of the next run.
    void set(int layout, int nsw);

    int m_layout;
    int m_nsw;

protected:
    // The switch itself comes with the live display modes.
    void run() override {}
};

#endif
