#ifndef TMSGWND_H
#define TMSGWND_H

#include <QStringList>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;

// Button layouts of the message box.
enum MsgType {
    MsgType_Ok = 1,
    MsgType_Cancel = 2,
    MsgType_OkCancel = 3,
    MsgType_YesNoCancel = 4
};

// The button a reply carries.
enum MsgButton {
    MsgBtn_Yes = 0,
    MsgBtn_No = 1,
    MsgBtn_Ok = 2,
    MsgBtn_Cancel = 3
};

// The shared message box (window 1): a title, a message of one text or
// several lines, and up to three of the buttons YES, NO, OK and CANCEL.
// A caller connects sg_request(int) to its reply slot, sets the box up,
// centres it over itself and shows it; the reply comes after the box has
// hidden itself.  A box hidden without a button (by its owner, not by the
// user) drops every connection to sg_request, so an answer to a later
// question never reaches a caller whose question was withdrawn.
class TMsgWnd : public TDefWnd
{
    Q_OBJECT
public:
    TMsgWnd(QWidget *parent, int id, QSize size);
    ~TMsgWnd() override;

    void init() override;

    // Lays the buttons out for a MsgType; any other value shows none.
    void setType(int type);
    void setTitle(const QString &title);
    // One text; drops the lines.
    void setText(const QString &text);
    // Several lines, each in its share of the message band; blanks the text.
    void setTextLines(const QStringList &lines);

    int type() const { return m_type; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QStringList textLines() const { return m_lines; }
    TButton *button(int id) const { return id >= 0 && id < 4 ? m_btn[id] : nullptr; }

signals:
    // The MsgButton pressed, after the box has hidden itself.
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    // The box itself passes the focus on to its button.
    void focusInEvent(QFocusEvent *e) override;

private:
    void layoutDefault();
    // The button that holds the first focus of the layout shown.
    TButton *firstButton() const;
    void answer(int button);

    TButton *m_btn[4] = {};
    QString m_title;
    QString m_text;
    QStringList m_lines;
    TFocusLink m_focus[4] = {};
    int m_type = 0;
    QIcon *m_icon = nullptr;
    bool m_answering = false; // hiding on a button: keep the callers' connections
};

// The one message box, created by the main window.
extern TMsgWnd *g_msgWnd;

#endif
