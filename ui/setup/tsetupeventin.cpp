/*
 * Lets the user edit a matrix of one-byte event states, one row per camera and one column per
 * event input. The matrix lives in the edit copy of the event group and the buttons only mirror
 * it, so a change goes to the edit copy first and then to the picture. A click enters through
 * sl_btnclicked, which hands cell ids to cycleCell and leaves the rest to the base page. A
 * button's id is also its place in the matrix, and layout, loading, clicks and focus numbers all
 * rest on that numbering.
 */
#include "tsetupeventin.h"

#include <QIcon>
#include <QPainter>

#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

PropEvent *events()
{
    return static_cast<PropEvent *>(g_config->getgroup(IDX_PROP_EVENT, 0));
}

const PropDevices *devices()
{
    return static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
}

} // namespace

TSetupEventin::TSetupEventin(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_EVENT};
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_focusOnShow = true;
}

TSetupEventin::~TSetupEventin()
{
    for (QIcon *i : m_icon)
        delete i;
}

// Clamped to 0..PROP_MAX_CH, so the test j < sensors() in cycleCell stays meaningful whatever
// count the device group holds.
int TSetupEventin::sensors() const
{
    return qBound(0, devices()->sensors, int(PROP_MAX_CH));
}

// A sensor column runs 0, 1, 2, 4, 3 and back to 0; a column without a sensor runs 0, 2, 4, 3, 0.
// A stored 1 in a column without a sensor goes to 0 on the first click and to 2 on the next.
int TSetupEventin::nextState(int state, bool sensor)
{
    switch (state) {
    case 0: return sensor ? 1 : 2;
    case 1: return sensor ? 2 : 0;
    case 2: return 4;
    case 4: return 3;
    case 3: return 0;
    default: return sensor ? state : 0;
    }
}

void TSetupEventin::createControls()
{
    // Indexed by state, not by click order. Entry 0 is a filler: state 0 has no icon of its own,
    // so the loop starts at 1.
    static const int pix[5] = {0, PIX_CHECK_2, PIX_CHECK_3, PIX_CHECK_ON, PIX_CHECK_4};
    for (int s = 1; s <= 4; ++s) {
        m_icon[s] = g_res->makeIcon(g_res->pixmap(pix[s]), 4, 1);
        g_res->addIconPixmaps(m_icon[s], g_res->pixmap(PIX_CHECK_OFF), 4, 0);
    }
    for (int id = 0; id < Cells; ++id) {
        // Not checkable: a click changes nothing by itself, the state does.
        m_cell[id] = new TButton(this, m_icon[2], QString(), id, g_res->color(CLR_PAGE_TEXT), 1);
        // Hidden until layoutControls knows which cells lie inside the camera count.
        m_cell[id]->setVisible(false);
    }
    setFocusControls(F_Cell, m_cell, Cells);
}

// The title over the column numbers, the row labels at the left, the
// cells in the rest of the area above the bottom buttons.
void TSetupEventin::layoutControls()
{
    // A layout request may come before createControls has made the cells.
    if (!m_cell[0])
        return;
    // At least 1 because the steps below divide by it. The visibility test uses the unclamped
    // count, so zero cameras show no cell.
    const int n = qMax(1, cameraCount());
    const int x0 = g_res->scaled(120);
    const int y0 = g_res->scaled(90);
    const int textH = g_res->scaled(24);
    // The step is 40 scaled units or an equal share of the free width, whichever is smaller. With
    // 16 columns and 480 pixels free the share is 30, so the columns close up to 30 if 40 scaled
    // units come to more.
    const int stepX = qMin(g_res->scaled(40), (width() - x0 - g_res->scaled(20)) / n);
    const int stepY = qMin(g_res->scaled(30), (g_res->metric(MET_BTN_Y) - g_res->scaled(10) - y0) / n);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const int shown = cameraCount();
    // Hidden cells are placed too, but only the square of the first `shown` rows and columns is
    // made visible.
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        for (int j = 0; j < PROP_MAX_CH; ++j) {
            TButton *b = cell(i, j);
            b->setGeometry(x0 + j * stepX + (stepX - check.width()) / 2,
                           y0 + i * stepY + (stepY - check.height()) / 2, check.width(), check.height());
            b->setVisible(i < shown && j < shown);
        }
        m_colText[i] = QRect(x0 + i * stepX, y0 - textH, stepX, textH);
        m_rowText[i] = QRect(g_res->scaled(10), y0 + i * stepY, x0 - g_res->scaled(20), stepY);
    }
    m_title = QRect(x0, y0 - 2 * textH, n * stepX, textH);
}

// A value outside 0..4 leaves the button as it was, which also keeps the index into m_icon within
// its five entries.
void TSetupEventin::showState(TButton *b, int state)
{
    if (state < 0 || state > 4)
        return;
    if (state > 0)
        b->setState(1, m_icon[state]);
    else
        b->setState(2);
}

void TSetupEventin::loadControls()
{
    // Laying out first brings the visible square in line with the present camera count before the
    // states are filled in.
    layoutControls();
    const PropEvent *e = events();
    const int n = cameraCount();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            showState(cell(i, j), e->evts[i][j]);
}

void TSetupEventin::cycleCell(int id)
{
    if (id < 0 || id >= Cells)
        return;
    // With 16 inputs per row, id 35 is row 2, column 3: 35 / 16 = 2, remainder 3.
    const int i = id / PROP_MAX_CH, j = id % PROP_MAX_CH;
    const int n = cameraCount();
    if (i >= n || j >= n)
        return;
    // A reference into the edit copy, so the assignment below is the whole edit and nothing has to
    // be written back.
    unsigned char &state = events()->evts[i][j];
    state = static_cast<unsigned char>(nextState(state, j < sensors()));
    showState(m_cell[id], state);
}

// The matrix row by row: sideways out to the Event page button, down from
// the last row to Apply, up from the first to the tab.
QVector<TFocusRow> TSetupEventin::focusRows() const
{
    // The first entry covers the whole matrix, PROP_MAX_CH cells to a row. Up from Apply and
    // Default goes to the first cell of the last row, 256 - 16 = 240 with 16 inputs.
    static const TFocusRow rows[] = {
        // control  right                 left                  down                up
        {F_Cell,    focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Apply), focusStep(F_OwnTab), Cells, PROP_MAX_CH},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,           F_Cell + Cells - PROP_MAX_CH},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,           F_Cell + Cells - PROP_MAX_CH},
    };
    return rowsOf(rows);
}

void TSetupEventin::evtPaint()
{
    // The base paints first, so the labels land on top of the page. Their rectangles come from
    // layoutControls.
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int n = cameraCount();
    drawFittedText(&p, m_title, Qt::AlignCenter, TString::textById(Str_Event));
    const QString camera = TString::textById(Str_Camera);
    for (int k = 0; k < n; ++k) {
        drawFittedText(&p, m_colText[k], Qt::AlignCenter, QString::asprintf("%d", k + 1));
        drawFittedText(&p, m_rowText[k], Qt::AlignRight | Qt::AlignVCenter, camera + QString::number(k + 1));
    }
}

void TSetupEventin::sl_btnclicked(int id, int state)
{
    // Cell ids end below 256 with 16 inputs and the page's own buttons start at 512, so the two
    // ranges cannot meet.
    if (id >= 0 && id < Cells) {
        cycleCell(id);
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}
