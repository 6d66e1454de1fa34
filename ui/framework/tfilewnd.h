#ifndef TFILEWND_H
#define TFILEWND_H

#include <QRect>
#include <QString>

#include <cstddef>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QLabel;
class TButton;
class TCombo;
class TListView;

// One page of a file listing, filled by the device interface: the names of
// the page as NUL-terminated UTF-8, and the page they belong to (-1 when
// the page asked for lies outside the listing).
struct FileDirPage {
    int num;             // names in this page
    char name[200][64];
    int page;
};
static_assert(offsetof(FileDirPage, page) == 12804, "page record layout");

// The shared file chooser (window 4): a title, the medium, a paged list of
// the names on the medium under "/backup" that match a filter, the name
// picked so far, OK and CANCEL.  It reads no directory itself: it asks the
// main window through sg_request, which answers inside the emit by calling
// initLiveview (listing summary) and readListview (one page).  The opener
// gets the picked name through sg_reply, on OK only.
//
// A page record holds at most 63 bytes of a name, and so do the list and
// the "File Name" line; OK asks the main window for the picked entry's
// whole name (Act_FileName, its index in the listing), which it answers
// with setWholeName, so that the opener gets the name of the file itself.
class TFileWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { Act_FileList = 2, Act_FilePage = 3, Act_FileName = 4 };

    TFileWnd(QWidget *parent, int id, QSize size);
    ~TFileWnd() override;

    void setTitle(const QString &title) { m_title = title; }
    void setPath(const QString &path, const QString &filter);

    void init() override;
    void createControls();
    void placeControls();
    void fillDevice();
    void linkFocus();

    // summary[0] names found, summary[1] pages.
    void initLiveview(const int *summary);
    void readListview(const FileDirPage *rec);
    // The main window's answer to Act_FileName: the entry's whole name.
    void setWholeName(const QString &name) { m_wholeName = name; }

    TButton *m_btnOk;
    TButton *m_btnCancel;
    QLabel *m_lbName;
    TCombo *m_cbDevice;
    QRect m_titleRect;
    QRect m_devRect;
    QRect m_nameRect;
    TFocusLink m_focusLinks[4];
    TListView *m_list;
    QString m_title;
    int m_pages;
    int m_count;
    int m_page;
    int m_lines;
    QString m_stPath;
    QString m_stFilter;

signals:
    // A listing request to the main window.
    void sg_request(int type, int val, QString str1, QString str2);
    // The chosen file, on OK only.
    void sg_reply(QString strtxt);

public slots:
    void sl_fromlist(int type, int val);
    void sl_clickedList(int idx);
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

private:
    // The name OK hands on: the picked entry's whole name when the main
    // window gives one that the shown name begins, else the shown name.
    QString pickedName();

    QIcon *m_icon = nullptr;
    int m_pick = -1;          // index in the listing of the picked name
    QString m_wholeName;
};

// The one file chooser, created by the main window.
extern TFileWnd *g_fileWnd;

#endif
