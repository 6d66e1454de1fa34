#ifndef TSTARTHOLD_H
#define TSTARTHOLD_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QEvent;
class QWidget;

// What reaches the main window while the device layer's start runs in its
// event-loop turns, kept until the start has ended: the mouse on the main
// window and its child windows, and device messages.  The start's pieces
// set up the live view, the layout and the log-in one after another, so
// what the live view did in between would be undone or done against a half
// set-up device; held, each is handled as after the start, in the order it
// came.  Pop-ups that are windows of their own (the status pop-up of the
// start among them) get their input as ever.  GUI thread only.
class TStartHold : public QObject
{
public:
    // A device message as the device interface sends it to the main window.
    struct Message {
        int type;
        int val1;
        int val2;
        int rsType;
        QString str;
        QString strm;
    };

    // Holds from now on what comes to `main` (application-wide event
    // filter) until release.
    explicit TStartHold(QWidget *main);
    ~TStartHold() override;

    void holdMessage(const Message &m);
    // Whether a device message is being held.
    bool holdsMessages() const { return m_messages > 0; }

    // Ends the hold: every input event is posted again to its receiver (when
    // it still exists) and every device message is handed to the main
    // window's sl_fromDvr through a queued call, in the order they came, so
    // that they run after what runs now and before what comes later.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Held {
        QPointer<QObject> receiver;     // input: where it went
        std::unique_ptr<QEvent> event;  // input, or null for a message
        Message message;
    };
    QPointer<QWidget> m_main;
    std::vector<Held> m_held;
    int m_messages = 0;
    bool m_released = false;
};

#endif
