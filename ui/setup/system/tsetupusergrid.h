#ifndef TSETUPUSERGRID_H
#define TSETUPUSERGRID_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include "tdefwnd.h"
#include "tfocustable.h"

class QIcon;
class TButton;

// The modal flag windows of the setup pages: a grid of check boxes with one
// row per kind of flag and one column per input or camera, an "All" box at
// the right end of each row, optional single check boxes below the grid
// and OK / CANCEL at the bottom.  Grid box (row r, column c) has the id
// r x 17 + c, the row's "All" box r x 17 + 16.  The window edits its page's
// record of the edit copy in place: it keeps a copy when it is shown, OK
// keeps the changes, CANCEL, Escape and a cancel from outside put the copy
// back.  It has no parent (a top-level window) and is application-modal;
// its page re-posts its keys to it while it is visible.  GUI thread only.
class TSetupGridWnd : public TDefWnd
{
    Q_OBJECT

public:
    TSetupGridWnd(QWidget *parent, int id, int width, int height, int rows);
    ~TSetupGridWnd() override;

    using TDefBase<QWidget>::init;
    // Creates the buttons and lays them out.
    void init() override;

    int okId() const { return m_okId; }
    int cancelId() const { return m_cancelId; }
    TButton *button(int id) const { return id >= 0 && id < m_btn.size() ? m_btn[id] : nullptr; }
    const QVector<TFocusLink> &focusTable() const { return m_focus; }

public slots:
    virtual void sl_btnclicked(int id, int state);

protected:
    // ---- what a window provides ----
    // The 16 flags of grid row r in the edit copy; null when none.
    virtual unsigned char *rowFlags(int row) = 0;
    // Columns of row r the unit has (boxes shown).
    virtual int rowCount(int row) const = 0;
    virtual unsigned rowLabel(int row) const = 0;
    // An "All" box was pressed; the default sets the shown flags of the
    // row to the row's shared state (rowState) and flips that state.
    virtual void clickAll(int row);
    // The shared "All" state of row r, null when the window keeps none.
    virtual int *rowState(int row) { Q_UNUSED(row); return nullptr; }
    // Single check boxes below the grid: ids, labels, and clicks.
    virtual void clickSingle(int id) { Q_UNUSED(id); }
    virtual void loadSingles() {}
    // Copy of the record taken on show, and putting it back.
    virtual void takeBackup() = 0;
    virtual void restoreBackup() = 0;
    virtual QString title() const = 0;
    virtual unsigned titleColor() const;
    // Return acts as Enter as well.
    virtual bool returnIsEnter() const { return true; }

    // Single check boxes, in screen order (below the grid).
    struct Single {
        int id;
        unsigned label;
        bool shown;
    };
    QVector<Single> m_singles;
    int m_okId = 0;
    int m_cancelId = 0;

    // Sets the grid boxes from the record (shown below the counts).
    void setCtrl();
    // Toggles a record byte: 0 -> 1, 1 -> 0, anything else -> 0.
    static void toggle(unsigned char &b) { b = b == 0 ? 1 : 0; }
    // The grid box at (row, col).
    TButton *box(int row, int col) const { return button(row * 17 + col); }

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    void keyMatch();
    void layoutSingles();

    int m_rows;
    QVector<TButton *> m_btn;
    QVector<TFocusLink> m_focus;
    QIcon *m_checkIcon = nullptr;
    QIcon *m_btnIcon = nullptr;
    QRect m_titleRect;
    QVector<QRect> m_headRects;     // 16 columns, then "All"
    QVector<QRect> m_rowRects;      // grid row labels
    QVector<QRect> m_singleRects;   // labels of the single boxes
};

// A flag window of one user account (the users page's sub-windows): it
// edits account m_userIdx of the group IDX_PROP_USER and keeps a copy of
// the whole group while it is open.  CANCEL puts the copy back, except the
// fingerprint templates: one enrolled meanwhile stays.
struct UserRecord;

class TSetupUserSubWnd : public TSetupGridWnd
{
    Q_OBJECT

public:
    TSetupUserSubWnd(QWidget *parent, int id, int width, int height, int rows);
    ~TSetupUserSubWnd() override;

    void setTitle(const QString &title);
    // Account idx, or 0 when idx is no account slot of the unit.
    void setUser(int idx);
    int user() const { return m_userIdx; }

protected:
    UserRecord *record();
    void takeBackup() override;
    void restoreBackup() override;
    QString title() const override { return m_title; }

    int m_userIdx = 0;
    QString m_title;
    QByteArray m_userBackup;   // the whole PropUser group; it holds passwords
};

#endif
