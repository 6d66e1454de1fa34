#ifndef TSETUPPAGE_H
#define TSETUPPAGE_H

#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>

#include "tdefwnd.h"
#include "tfocustable.h"

class QIcon;
class TButton;
class TCombo;
class TEdit;

// The frame every page of the setup menu is built on.  A page is a child of
// the setup menu, created once and shown one at a time in its page area.
// It edits the records of its settings groups in the edit copy in place,
// asks the menu for previews, information, tests and jobs with sg_action,
// and gets the answers through the reply handlers below, which the menu
// calls directly.  The frame gives every page:
//  - the bottom buttons Apply, Default and the hidden Menu, laid out from
//    the skin metrics, with their default effects;
//  - the label rows, painted right-aligned in the page text colour;
//  - one focus table that joins the menu's tabs, page buttons and OK,
//    CANCEL (and Shutdown on the System tab) with the page's controls, so
//    that arrows and the jog walk between menu and page; the page gives its
//    part as data (focusRows, menuLinks);
//  - key handling: open combo lists and locked controls first, Escape
//    cancels the whole setup, Enter clicks the focused control or opens the
//    keyboard of a focused text field;
//  - text fields whose on-screen keyboard stores the typed text into the
//    record (the keyboard's reply is connected only while it is open for
//    the page).
// A page adds its controls in createControls, lays them out in
// layoutControls, loads them from the edit copy in loadControls, numbers
// its focusable controls with setFocusControl and links them in focusRows.
// GUI thread only.
class TSetupPage : public TDefWnd
{
    Q_OBJECT

public:
    TSetupPage(QWidget *parent, int id, int width, int height);
    ~TSetupPage() override;

    using TDefBase<QWidget>::init;
    // Once, right after construction: keeps the background, creates the
    // controls and the bottom buttons, lays them out, sets the texts.
    virtual void init(QPixmap *background);

    // ---- reply handlers, called by the menu with the answer's data ----
    virtual void initSet(void *param) { Q_UNUSED(param); }
    virtual void initCamera(void *param) { Q_UNUSED(param); }
    virtual void initList(void *param) { Q_UNUSED(param); }
    virtual void detectExtSd(void *param) { Q_UNUSED(param); }
    virtual void mountExtSd(void *param) { Q_UNUSED(param); }
    // The date and time page's clock display.
    virtual void updateTime(int reset, QString text) { Q_UNUSED(reset); Q_UNUSED(text); }
    // 1 when the page must not be left now (it has said why); else 0.
    virtual int checkMaxFps() { return 0; }
    // The live preview's rectangle in global coordinates; empty when the
    // page has none.
    virtual QRect pipRect() { return QRect(0, 0, -1, -1); }
    // Cancels the keyboard open for this page, if any.
    void cancelKeyboard();
    // Closes the page's open sub-windows as cancelled (the menu is closing).
    virtual void closeSubWindows() {}

    // The settings groups the page edits; Default resets them.
    QList<int> m_groups;
    // Bottom button ids; -1 leaves a button out.  Set before init.
    int m_idApply = 1001;
    int m_idDefault = 1000;
    int m_idMenu = 1002;
    // Whether showing the page moves the focus into it (to where the menu's
    // page buttons lead); otherwise it stays in the menu column.
    bool m_focusOnShow = false;
    // The open keyboard's field, -1 none.
    int m_editIdx = -1;

    TButton *applyButton() const { return m_btnApply; }
    TButton *defaultButton() const { return m_btnDefault; }
    TButton *menuButton() const { return m_btnMenu; }
    // The focus table built on the last show (menu part, then the page).
    const QVector<TFocusLink> &focusTable() const { return m_focus; }

    // ---- the focus table as data ----
    // References in the page's rows besides its own controls, which are
    // numbered 0, 1, ... by setFocusControl.
    enum FocusRef {
        F_OwnTab = -2,     // the menu's button of the page's tab
        F_OwnPage = -3,    // the menu's button of this page
        F_Ok = -4,
        F_Cancel = -5,
        F_Apply = -6,
        F_Default = -7,
        F_SystemTab = -8
    };
    // Where the menu's page buttons lead into the page (right, left), and
    // where Shutdown, OK and CANCEL lead (right, left).
    struct MenuLinks {
        int pageRight;
        int pageLeft;
        int columnRight;
        int columnLeft;
    };
    // The widget of a reference; null when there is none.
    QWidget *focusControl(int ref) const;
    // The unit's camera count: `videos` of the DEVICES group in the edit
    // copy (copy 0) or the working copy (1), bounded to 0..PROP_MAX_CH; 0
    // when the group is missing.  Public so that the pages' sub-windows
    // count the cameras the same way.
    static int cameraCount(int copy = 0);

signals:
    void sg_action(int type, int val1, int val2);
    // An action that carries a file name (76 log export, 79 upgrade,
    // 80 configuration export, 81 import).
    void sg_actionText(int type, QString text);

public slots:
    virtual void sl_btnclicked(int id, int state);
    virtual void sl_changeIndex(int id, int idx) { Q_UNUSED(id); Q_UNUSED(idx); }
    virtual void sl_valueChanged(int id, int val) { Q_UNUSED(id); Q_UNUSED(val); }
    virtual void sl_edclicked(int id);
    virtual void sl_reply(int id, QString str);
    virtual void sl_show() {}
    virtual void sl_fromMsg(int id) { Q_UNUSED(id); }

protected:
    // ---- what a page provides ----
    virtual void createControls() {}
    virtual void layoutControls() {}
    // Sets every control from the edit copy.
    virtual void loadControls() {}
    // Sends the page's live previews again (after Default).
    virtual void sendPreviews() {}

public:
    // ---- the frame's hooks ----
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    // ---- helpers for pages ----
    // Row k's control rectangle (x MET_CTRL_X, MET_CTRL_W x MET_ROW_H) and
    // label rectangle (MET_LABEL_X, MET_LABEL_W).
    static QRect ctrlRect(int row);
    static QRect labelRect(int row);
    // A label painted on row `row` with text `textId`; hidden with `ctrl`.
    // Its rectangle follows the skin's metrics, so it moves with the
    // controls when the output resolution changes.
    void addLabel(int row, unsigned textId, QWidget *ctrl = nullptr);
    // The same in the rectangle `rect` gives at each paint.
    void addLabel(std::function<QRect()> rect, unsigned textId, QWidget *ctrl = nullptr);
    // Numbers a focusable control for the page's focus rows.
    void setFocusControl(int ref, QWidget *w);
    template <class T>
    void setFocusControls(int ref, T *const *ws, int n)
    {
        for (int i = 0; i < n; ++i)
            setFocusControl(ref + i, ws[i]);
    }
    // A combo box, slider or other control that may hold the keys; offered
    // every key first.
    void addCombo(TCombo *c);
    void addLockable(QWidget *w);
    // A text field (its control id is the TEdit's id): its keyboard (kind 0 text, 1 password, 2 number,
    // 3 IPv4 address), title, maximum length and the record field the
    // typed text is stored in (group of the edit copy, byte offset, size).
    enum FieldKind { Field_Text = 0, Field_Password = 1, Field_Number = 2, Field_Ip = 3 };
    void addTextField(TEdit *edit, int kind, unsigned titleId, int maxLen, int group, int offset, int size);
    // A check box of the skin's check-box icon.
    TButton *makeCheck(int id);
    // A push button like the bottom buttons.
    TButton *makeButton(int id);
    // ---- a row of tabs (ids 0..count-1) ----
    // Makes `count` tabs in the skin's tab icon with centred text, tab
    // `selected` pressed; the icon is the page's own and freed with it.
    void makeTabs(TButton **tabs, int count, int selected);
    // The 16 camera tabs: placed by the skin's channel-tab metrics (the
    // first one wide) and shown for the unit's cameras.
    void layoutCameraTabs(TButton *const *tabs);
    // "Camera1", "2", "3"... on the shown camera tabs.
    void setCameraTabTexts(TButton *const *tabs);
    // Shows the tabs of the unit's cameras and presses the selected one,
    // the first when `selected` is no longer shown; returns the selection.
    int showCameraTabs(TButton *const *tabs, int selected);
    // Presses camera tab `id` in place of `*selected`; false (nothing
    // changed) when the unit has no camera `id`.
    bool selectCameraTab(TButton *const *tabs, int *selected, int id);
    // After Up or Down has moved onto the first tab: the focus goes on to
    // the selected camera's tab.
    void focusSelectedTab(int key, TButton *const *tabs, int selected);
    // Rebuilds the focus table (after a mode change shows or hides rows):
    // the menu part, linked as every page links it with the page's
    // menuLinks, then the page's rows.
    void keyMatch();
    // The page's part of the focus table, in table (jog) order.
    virtual QVector<TFocusRow> focusRows() const { return {}; }
    // By default the page buttons lead to the first row's control and the
    // column right to Apply, left to Default.
    virtual MenuLinks menuLinks() const;
    template <int N>
    static QVector<TFocusRow> rowsOf(const TFocusRow (&rows)[N])
    {
        return QVector<TFocusRow>(rows, rows + N);
    }
    // The rows of a page that is one column of controls, first..last in
    // screen order: sideways to the page's menu button, up from the first
    // to the tab, down from the last to Apply; then Apply and Default.
    static QVector<TFocusRow> columnRows(int first, int last);
    // The control the focus goes to when nothing is focused: by default
    // where the page buttons lead.
    virtual QWidget *defaultFocus();
    // The control the jog goes to when nothing is focused, when the page
    // names one of its own (null: the arrows' control).  While it is hidden
    // or disabled the jog takes the arrows' control.
    virtual QWidget *defaultJogFocus() { return nullptr; }
    // The widget of the menu column that stands for this page, and the
    // page's own tab button.
    QWidget *ownPageButton() const;
    QWidget *ownTabButton() const;

private:
    struct Label {
        std::function<QRect()> rect;
        unsigned textId;
        QWidget *ctrl;
    };
    struct Field {
        TEdit *edit;
        int kind;
        unsigned titleId;
        int maxLen;
        int group;
        int offset;
        int size;
    };
    int fieldIndex(QWidget *w) const;
    // Where a key with nothing focused lands: the jog's or the arrows'.
    QWidget *fallbackFocus(bool jog);
    int fieldById(int id) const;
    void openKeyboard(int idx);
    void closeKeyboard();
    void layoutBottom();

    QIcon *m_btnIcon = nullptr;
    QIcon *m_checkIcon = nullptr;
    QIcon *m_tabIcon = nullptr;
    TButton *m_btnApply = nullptr;
    TButton *m_btnDefault = nullptr;
    TButton *m_btnMenu = nullptr;
    QList<Label> m_labels;
    QList<Field> m_fields;
    QVector<QWidget *> m_focusCtrl;
    QList<TCombo *> m_combos;
    QList<QWidget *> m_lockables;
    QVector<TFocusLink> m_focus;
    QWidget *m_keyboard = nullptr;   // the keyboard open for this page
    bool m_spacePosted = false;
};

#endif
