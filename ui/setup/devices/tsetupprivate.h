#ifndef TSETUPPRIVATE_H
#define TSETUPPRIVATE_H

#include <QPoint>
#include <QRect>

#include "tsetuppage.h"

class QIcon;
class TButton;
class TPrivateGrid;

// The privacy page: for each camera one rectangle of its picture that the
// device blanks.  The live picture of the selected camera is shown under
// the privacy grid; a rectangle chosen on the grid is stored in the PRIVATE
// edit copy as set bits (bit x of word y = cell (x, y) of 22 x 16) and
// previewed on the device at once.  A camera keeps its stored mask until a
// new rectangle is ended on the grid: starting one, dropping it (Escape) or
// leaving the page mid-drag changes nothing.  A rectangle is cut to the
// largest box the encoder blanks; one of which not a whole cell fits is
// refused with a message.
class TSetupPrivate : public TSetupPage
{
    Q_OBJECT

public:
    TSetupPrivate(QWidget *parent, int id, int w, int h);
    ~TSetupPrivate() override;

    enum { IdAllOff = 16, IdApplyAll = 17, IdDefault = 18, IdApply = 19, IdMenu = 20 };
    // Focus table numbers of the controls.
    enum { F_Tab = 0, F_Grid = 16, F_AllOff, F_ApplyAll };

    QRect pipRect() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;
    void connectTo() override;
    void disconnectFrom() override;

    // Stores the rectangle of cells (x0, y0)..(x1, y1) (any order) as camera
    // ch's mask in the edit copy, cut to the encoder's largest privacy box.
    // False (mask unchanged) when not a whole cell fits.
    static bool storeRect(int ch, int x0, int y0, int x1, int y1);

    int m_selch = 0;
    QRect m_rcPreview;
    TPrivateGrid *m_grid = nullptr;
    QPoint m_gridStart{-1, -1};
    QPoint m_gridEnd{-1, -1};
    int m_pipOn = 0;
    TButton *m_tab[16] = {};
    TButton *m_btnAllOff = nullptr;
    TButton *m_btnApplyAll = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_fromGrid(int type, int val1, int val2);
    void sl_timeout();

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    void sendPreviews() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab, F_Tab + 15, F_Apply, F_Default}; }

private:
    void setCtrl();
    void selectCamera(int k);
    void reportTooSmall();

    QIcon *m_tabIcon = nullptr;
};

#endif
