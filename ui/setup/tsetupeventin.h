#ifndef TSETUPEVENTIN_H
#define TSETUPEVENTIN_H

#include "propgroups.h"
#include "tsetuppage.h"

class QIcon;
class TButton;

// The event input page (Record tab): for every camera, which event inputs
// start its event recording.  An N x N matrix of cells, N the camera count:
// row i is camera i, column j event input j (sensor j, motion on camera j
// and text input j together).  A click steps a cell through its states:
// 0 none, 1 sensor, 2 motion, 4 text input, 3 all three; columns without a
// sensor input skip state 1.  Edits EVENT.
class TSetupEventin : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnDefault = 512, BtnApply = 513, BtnMenu = 514 };
    enum { Cells = PROP_MAX_CH * PROP_MAX_CH };
    // Focus table numbers: cell (i, j) is F_Cell + 16 i + j.
    enum { F_Cell = 0 };

    TSetupEventin(QWidget *parent, int id, int width, int height);
    ~TSetupEventin() override;

    // The state after `state` in a column with (sensor) or without a
    // sensor input.
    static int nextState(int state, bool sensor);
    // Steps the cell of button id (16 * row + column).
    void cycleCell(int id);

    TButton *cell(int row, int col) const { return m_cell[row * PROP_MAX_CH + col]; }

public slots:
    void sl_btnclicked(int id, int state) override;

public:
    void evtPaint() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Cell, F_Cell + PROP_MAX_CH - 1, F_Apply, F_Default}; }

private:
    int sensors() const;
    void showState(TButton *b, int state);

    TButton *m_cell[Cells] = {};
    QIcon *m_icon[5] = {};     // by state; 0 unused
    QRect m_title;
    QRect m_colText[PROP_MAX_CH];
    QRect m_rowText[PROP_MAX_CH];
};

#endif
