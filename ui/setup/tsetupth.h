#ifndef TSETUPTH_H
#define TSETUPTH_H

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

// The settings apply thread, one for the program's life, owned by the main
// window.  Each request is one run: OK (1) applies every changed group of
// the edit copy to the working copy, saves and logs them, writes the
// settings file back to flash and pushes them to the device; CANCEL (2)
// restores the edit copy and pushes the groups that differed; a page id
// (4..37) applies, saves, logs and pushes that page's groups and writes the
// file back; 81 imports a settings file into the edit copy, 82 loads the
// factory values into it.
//
// Requests never mix: one that arrives during a run waits for it and runs
// after it, in order.  While any run is pending or running, isBusy() is
// true and the device interface's setup-busy flag is set; a remote settings
// change must wait for both to clear.  The copy moves between the edit and
// the working copy happen under configLock(), which the GUI side takes
// before it touches the copies itself.  Everything visible (status pop-up,
// windows, the logged-in user) is asked for through the signals, which
// reach the GUI thread queued.
class TSetupth : public QThread
{
    Q_OBJECT
public:
    struct Request {
        int flag;       // 1 OK, 2 CANCEL, 4..37 a page, 81 import, 82 default
        int val1;
        int val2;
        QString text;   // the file name of an import
        int loginIdx;   // account logged in when asked, -1 nobody
        int result;     // the address page's Apply: its group changed
    };

    explicit TSetupth(QObject *parent);
    ~TSetupth() override;

    // Queues a request and marks setup busy; start() runs the queue.
    void set(int type, int val1, int val2, QString text, int loginIdx = -1);
    // set and start at once.
    void request(int type, int val1, int val2, QString text = QString(), int loginIdx = -1);
    // A request is queued or running.
    bool isBusy() const;
    // The runs finished since the last call, oldest first (GUI thread, at
    // finished()).
    QList<Request> takeFinished();
    // The request of the current or last run.
    int m_flag = 0;
    int result() const { return m_result; }

    // Held while the thread moves groups between the copies.
    static QMutex &configLock();

    // The pause before each run's work, in ms (500; tests shorten it).
    int m_startDelay = 500;

signals:
    // Status pop-up: f 2224 show, 2225 hide, 2226 update; title, text.
    void sg_status(int f, QString title, QString text);
    // A live preview to run in the GUI thread (runPreSetup's codes).
    void sg_preview(int type, int val1, int val2);
    // The logged-in user's automatic log-off time is to be computed again.
    void sg_autolock();
    // The logged-in user must be logged off.
    void sg_logoff();
    // The main window is to be repainted.
    void sg_repaint();

public:
    // Sends the previews again from the edit copy (after import, default).
    void previewEdit();

protected:
    void run() override;

private:
    void runOne(Request &r);
    void runOk(Request &r);
    void runCancel();
    void runPage(Request &r);
    void runImport(const Request &r);
    void runDefault();
    // Push phase of OK and CANCEL; `ok` set for OK.
    void pushChanged(const bool changed[], void *const stay[], void *const gone[], bool ok,
                     const Request &r);
    void flush();
    void failed(const char *what);

    mutable QMutex m_queueLock;
    QList<Request> m_queue;
    QList<Request> m_done;
    bool m_active = false;
    int m_result = 0;
};

#endif
