// The backup window: controls, layout, painting and keys.  The requests,
// the device results and the job state are in tbackupwnd-jobs.cpp.
#include "tbackupwnd.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"
#include "ttime.h"

namespace {

// Converts design pixels to screen pixels. Without g_res the design value is used as it stands, so
// the layout still works unscaled.
int s(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

// Without g_default the answer is false, which leaves the normal font and combo height.
bool edition4()
{
    return g_default && g_default->getOem() == 4;
}

// Focus table positions.
enum {
    // F_Cam is the first of sixteen camera positions, 6 to 21, which is why F_Audio is 22. The
    // last position, 29, must stay FocusCount - 1, because buildFocusLinks() fills its arrays by
    // these values.
    F_Device = 0, F_Type = 1, F_From = 2, F_FromTime = 3, F_To = 4, F_ToTime = 5, F_Cam = 6,
    F_Audio = 22, F_Esti = 23, F_AllOn = 24, F_AllOff = 25, F_Start = 26, F_Stop = 27,
    F_Exit = 28, F_Full = 29
};

// Rows of the layout (design pixels).
enum {
    // Y_Numbers lies above Y_Camera: the camera numbers are painted 20 design pixels over the top
    // of their boxes.
    Y_Device = 50, Y_Type = 98, Y_From = 134, Y_To = 170, Y_Camera = 224, Y_Numbers = 204,
    Y_Audio = 260, Y_Jobs = 296, Y_Status = 332, Y_StartStop = 368, Y_Exit = 402
};

} // namespace

// The controls do not exist until init() has run, so layoutControls() and evtLanguage() test
// m_cbDevice before touching them.
TBackupWnd::TBackupWnd(QWidget *parent, int id, int w, int h)
    : TDefWnd(parent, id, QSize(w, h))
{
    setWindowModality(Qt::ApplicationModal);
}

// The icons are plain QIcon objects with no Qt parent, so the window has to delete them itself.
// Both may be null here, which delete accepts.
TBackupWnd::~TBackupWnd()
{
    delete m_checkIcon;
    delete m_btnIcon;
}

// createControls() has to come first: the layout, the focus table and the texts all use the
// control pointers it sets.
void TBackupWnd::init()
{
    m_device = DevNone;
    num_date = 0;
    createControls();
    layoutControls();
    buildFocusLinks();
    evtLanguage();
}

// The configured camera count, held to 0..16 because callers use it as a limit for camera boxes: a
// setting of 20 gives 16. Without a configuration all sixteen are assumed.
int TBackupWnd::videos() const
{
    const PropDevices *dev = g_config ? static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))
                                      : nullptr;
    return dev ? qBound(0, dev->videos, int(Cameras)) : Cameras;
}

// Fills every slot of m_btn, with the button's id as its index. connectTo() and disconnectFrom()
// walk the whole array and rely on that.
void TBackupWnd::createControls()
{
    if (g_res) {
        // Without g_res both icons stay null and the buttons are created with a null icon.
        m_checkIcon = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
        g_res->addIconPixmaps(m_checkIcon, g_res->pixmap(PIX_CHECK_OFF), 4, 0);
        m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    }
    const QColor text = g_res ? g_res->color(CLR_BUTTON_TEXT) : QColor(Qt::white);
    m_cbDevice = new TCombo(this, CbDevice);
    m_cbType = new TCombo(this, CbType);
    m_cbFrom = new TCombo(this, CbFrom);
    m_cbTo = new TCombo(this, CbTo);
    m_tmFrom = new TTime(this);
    m_tmTo = new TTime(this);
    // The bound is inclusive: ids 0 to 15 are the camera boxes and 16 is the audio box, which is
    // made the same way.
    for (int k = 0; k <= BtnAudio; ++k) {
        m_btn[k] = new TButton(this, m_checkIcon, QString(), k, text, 5);
        m_btn[k]->setCheckable(true);
    }
    for (int id = BtnEsti; id <= BtnStop; ++id)
        m_btn[id] = new TButton(this, nullptr, QString(), id, Qt::white, -1);
    m_btn[BtnExit] = new TButton(this, m_btnIcon, QString(), BtnExit, text, 1);
    m_btn[BtnFull] = new TButton(this, m_btnIcon, QString(), BtnFull, text, 1);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_sizeLabel->setAutoFillBackground(true);
    m_sizeLabel->setAlignment(Qt::AlignCenter);
    m_sizeLabel->setText(TString::textById(Str_None));
    if (edition4()) {
        // Set on the window, from which Qt passes a font on to child widgets that have set none of
        // their own. evtPaint() chooses its font separately.
        QFont f = font();
        f.setPointSize(20);
        setFont(f);
    }
}

// Places everything from scratch, so it can be repeated at each show and resize without adding up
// rounding errors.
void TBackupWnd::layoutControls()
{
    if (!m_cbDevice)
        return;
    // The 5 extra pixels are added after scaling, so they stay 5 at any scale.
    const int h = s(24) + (edition4() ? 5 : 0);
    const int cw = s(192);
    m_cbDevice->setGeometry(s(160), s(Y_Device), cw, h);
    m_sizeLabel->setGeometry(s(360), s(Y_Device), cw, h);
    m_cbType->setGeometry(s(160), s(Y_Type), cw, h);
    m_cbFrom->setGeometry(s(160), s(Y_From), cw, h);
    m_tmFrom->setGeometry(s(360), s(Y_From), cw, h);
    m_cbTo->setGeometry(s(160), s(Y_To), cw, h);
    m_tmTo->setGeometry(s(360), s(Y_To), cw, h);
    // The boxes take their size from the pixmap as getSize() gives it, with no further scaling
    // here. 16 by 16 is the fallback.
    const QSize check = g_res ? g_res->getSize(PIX_CHECK_ON) : QSize(16, 16);
    for (int k = 0; k < Cameras; ++k)
        m_btn[k]->setGeometry(s(160 + 24 * k), s(Y_Camera), check.width(), check.height());
    m_btn[BtnAudio]->setGeometry(s(160), s(Y_Audio), check.width(), check.height());
    m_btn[BtnEsti]->setGeometry(s(160), s(Y_Jobs), s(105), s(25));
    m_btn[BtnAllOn]->setGeometry(s(309), s(Y_Jobs), s(85), s(25));
    m_btn[BtnAllOff]->setGeometry(s(458), s(Y_Jobs), s(85), s(25));
    m_btn[BtnStart]->setGeometry(s(160), s(Y_StartStop), s(86), s(25));
    m_btn[BtnStop]->setGeometry(s(310), s(Y_StartStop), s(86), s(25));
    m_btn[BtnExit]->setGeometry(s(272), s(Y_Exit), s(85), s(25));
    m_btn[BtnFull]->setGeometry(s(442), s(Y_Exit), s(85), s(25));
    // All sixteen boxes have been placed above; only those below the camera count are shown. With
    // four cameras, ids 0 to 3 stay visible.
    const int cams = videos();
    for (int k = 0; k < Cameras; ++k)
        m_btn[k]->setVisible(k < cams);
}

// Built from two corner points, and QRect counts both as inside. Unscaled that is x 160 to 543 and
// y 332 to 355, or 384 by 24 pixels. Painting and repaintStatus() share it, so they cannot drift
// apart.
QRect TBackupWnd::statusRect() const
{
    return QRect(QPoint(s(160), s(Y_Status)), QPoint(s(543), s(Y_Status) + s(24) - 1));
}

// Works in two steps: w and kind describe each position, then link() turns position numbers into
// widget pointers. Both arrays start uninitialised, so a new position needs an entry in each
// before any link names it.
void TBackupWnd::buildFocusLinks()
{
    QWidget *w[FocusCount];
    int kind[FocusCount];
    w[F_Device] = m_cbDevice;
    w[F_Type] = m_cbType;
    w[F_From] = m_cbFrom;
    w[F_FromTime] = m_tmFrom;
    w[F_To] = m_cbTo;
    w[F_ToTime] = m_tmTo;
    for (int k = 0; k < Cameras; ++k)
        w[F_Cam + k] = m_btn[k];
    w[F_Audio] = m_btn[BtnAudio];
    w[F_Esti] = m_btn[BtnEsti];
    w[F_AllOn] = m_btn[BtnAllOn];
    w[F_AllOff] = m_btn[BtnAllOff];
    w[F_Start] = m_btn[BtnStart];
    w[F_Stop] = m_btn[BtnStop];
    w[F_Exit] = m_btn[BtnExit];
    w[F_Full] = m_btn[BtnFull];
    for (int i = 0; i < FocusCount; ++i)
        kind[i] = FocusKind_Button;
    kind[F_Device] = kind[F_Type] = kind[F_From] = kind[F_To] = FocusKind_Combo;
    // The time fields are neither buttons nor combos, so they carry kind 0.
    kind[F_FromTime] = kind[F_ToTime] = 0;

    // The neighbours are passed as right, left, down, up, the order in which TFocusLink is filled.
    // A position linked to itself has no neighbour on that side.
    auto link = [&](int i, int right, int left, int down, int up) {
        m_focusLinks[i] = TFocusLink{kind[i], w[i], w[right], w[left], w[down], w[up]};
    };
    // Up from the device combo goes to Exit, and Exit leads down to the device combo, so the
    // column closes into a ring.
    link(F_Device, F_Device, F_Device, F_Type, F_Exit);
    link(F_Type, F_Type, F_Type, F_From, F_Device);
    link(F_From, F_FromTime, F_FromTime, F_To, F_Type);
    link(F_FromTime, F_From, F_From, F_ToTime, F_Type);
    link(F_To, F_ToTime, F_ToTime, F_Cam, F_From);
    link(F_ToTime, F_To, F_To, F_Cam, F_FromTime);
    // The camera row is a ring of sixteen. Right of camera index 15 is (15 + 1) % 16 = 0, and left
    // of index 0 is (0 + 15) % 16 = 15; adding Cameras first keeps the left operand from going
    // negative.
    for (int k = 0; k < Cameras; ++k)
        link(F_Cam + k, F_Cam + (k + 1) % Cameras, F_Cam + (k + Cameras - 1) % Cameras, F_Audio, F_To);
    link(F_Audio, F_Audio, F_Audio, F_Esti, F_Cam);
    // Right steps through Estimation, All On, All Off and back to Estimation; left runs the other
    // way.
    link(F_Esti, F_AllOn, F_AllOff, F_Start, F_Audio);
    link(F_AllOn, F_AllOff, F_Esti, F_Stop, F_Audio);
    link(F_AllOff, F_Esti, F_AllOn, F_Stop, F_Audio);
    link(F_Start, F_Stop, F_Stop, F_Exit, F_Esti);
    link(F_Stop, F_Start, F_Start, F_Exit, F_AllOn);
    link(F_Exit, F_Full, F_Full, F_Device, F_Stop);
    link(F_Full, F_Exit, F_Exit, F_Device, F_Stop);
}

// ---- show, connections, language ----

void TBackupWnd::connectTo()
{
    // All buttons share one slot and all combos another, which tell the senders apart by the id in
    // the signal.
    for (TButton *b : m_btn)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TCombo *c : {m_cbDevice, m_cbType, m_cbFrom, m_cbTo})
        connect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
}

// Must name the same pairs as connectTo(). Qt keeps duplicate connections, so one left behind
// would run its slot twice per signal after the next connectTo().
void TBackupWnd::disconnectFrom()
{
    for (TButton *b : m_btn)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TCombo *c : {m_cbDevice, m_cbType, m_cbFrom, m_cbTo})
        disconnect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
}

void TBackupWnd::evtShow()
{
    // Returns before anything is reset or requested, so the medium, the dates, the progress and
    // the check boxes stay as they were.
    if (m_keepState) {
        qDebug("TBackupWnd::evtShow.. state kept");
        return;
    }
    memset(&m_medium, 0, sizeof m_medium);
    m_progress = 0;
    num_date = 0;
    m_cbFrom->clear();
    m_cbTo->clear();
    // The medium is cleared before this point because evtLanguage() ends by refreshing the size
    // label.
    layoutControls();
    evtLanguage();
    // A fresh showing starts as before any job; the job state sets Full
    // Screen alone, so a job of an earlier showing left it off.
    m_btn[BtnFull]->setEnabled(true);
    m_btn[BtnExit]->setFocus();
    // Includes the boxes of cameras beyond the configured count, which are checked although
    // hidden.
    for (int k = 0; k <= BtnAudio; ++k)
        m_btn[k]->setChecked(true);
    // Both are only requests to the main window; the answers arrive through detectExtSd() and
    // setCamOff().
    request(Act_DetectExtSd);
    request(Act_BackupCamOff);
    // setCtrl() runs from the event loop about 100 ms later, after this method has returned.
    QTimer::singleShot(100, this, SLOT(sl_init()));
}

void TBackupWnd::sl_init()
{
    setCtrl();
}

void TBackupWnd::evtResize()
{
    layoutControls();
}

void TBackupWnd::evtLanguage()
{
    if (!m_cbDevice)
        return;
    // Refilled without reporting: the choices are the window's own.
    for (TCombo *c : {m_cbDevice, m_cbType}) {
        // The earlier blocking state is put back rather than simply switched off, so a caller that
        // had already blocked the combo keeps it blocked.
        const bool was = c->blockSignals(true);
        c->clear();
        c->addItems(g_config ? g_config->getdata(c == m_cbDevice ? IDX_DATA_BACKUP_DEVICE : IDX_DATA_BACKUP_TYPE)
                             : QStringList());
        // A language change while shown keeps the choices; a fresh showing
        // starts at the first entries.
        int idx = 0;
        // DevUsb and DevNone both select entry 0; only DevCd selects entry 1.
        if (m_shown)
            idx = c == m_cbDevice ? (m_device == DevCd ? 1 : 0) : m_fileType;
        // The inner qMax() keeps the upper bound from falling to -1 on an empty list, below the
        // lower bound. With one entry, a stored index of 1 becomes 0.
        c->setCurrentIndex(qBound(0, idx, qMax(0, c->count() - 1)));
        c->blockSignals(was);
    }
    static const struct { int id; unsigned text; } kTexts[] = {
        {BtnEsti, Str_Estimation}, {BtnAllOn, Str_AllOn}, {BtnAllOff, Str_AllOff}, {BtnStart, Str_Start},
        {BtnStop, Str_Stop}, {BtnExit, Str_Exit}, {BtnFull, Str_FullScreen},
    };
    // The camera and audio boxes are not in the table: they have no text, and their labels are
    // painted by evtPaint().
    for (const auto &t : kTexts)
        m_btn[t.id]->setFitText(TString::textById(t.text));
    refreshSizeLabel();
}

// ---- painting ----

void TBackupWnd::repaintStatus()
{
    // The margin takes in the outline, which drawRect() draws one pixel beyond the rectangle's
    // right and bottom edges.
    update(statusRect().adjusted(-2, -2, 2, 2));
}

void TBackupWnd::evtPaint()
{
    // Later drawing covers earlier drawing, so the background comes first and the status text
    // last.
    QPainter p(this);
    if (edition4()) {
        QFont f = QApplication::font();
        f.setPointSize(20);
        p.setFont(f);
    }
    if (g_res) {
        const QSize size = this->size();
        if (QPixmap *bg = g_res->pixmap(PIX_BACKUP_BG)) {
            // A pixmap of the right size is drawn directly; otherwise a smoothly scaled copy is
            // made at each paint.
            if (bg->size() == size)
                p.drawPixmap(0, 0, *bg);
            else
                p.drawPixmap(0, 0, bg->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    const QColor title = g_res ? g_res->color(CLR_BACKUP_TITLE) : QColor(Qt::white);
    const QColor text = g_res ? g_res->color(CLR_BACKUP_TEXT) : QColor(Qt::white);
    p.setPen(title);
    drawFittedText(&p, QRect(0, 0, width(), s(32)), Qt::AlignCenter, TString::textById(Str_Backup));

    p.setPen(text);
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int h = s(24);
    // The camera and audio labels start 4 pixels above their boxes: a 24 pixel label then has its
    // middle at box top + 8, the middle of a 16 pixel box.
    static const struct { int y; unsigned text; } kLabels[] = {
        {Y_Device, Str_Device}, {Y_Type, Str_Type}, {Y_From, Str_From}, {Y_To, Str_To},
        {Y_Camera - 4, Str_Camera}, {Y_Audio - 4, Str_Audio}, {Y_Status, Str_Status},
    };
    for (const auto &l : kLabels)
        drawFittedText(&p, QRect(s(20), s(l.y), s(110), h), right, TString::textById(l.text));
    const int cams = videos();
    // Each number cell is as wide as the 24 pixel step between boxes and starts 4 pixels left of
    // its box, so the number is centred over a 16 pixel box.
    for (int k = 0; k < cams; ++k)
        drawFittedText(&p, QRect(s(160 + 24 * k) - s(4), s(Y_Numbers), s(24), s(16)), Qt::AlignCenter,
                       QString::asprintf("%d", k + 1));

    const QRect box = statusRect();
    p.drawRect(box);
    const int progress = qBound(0, m_progress, 100);
    // The bar stays inside the outline. Unscaled the box is 384 wide, so 50 percent gives 383 * 50
    // / 100 = 191 pixels and 100 percent gives 383. Multiplying before dividing matters, as
    // progress / 100 alone would be 0 until the end.
    if (progress > 0)
        p.fillRect(QRect(box.left() + 1, box.top() + 1, (box.width() - 1) * progress / 100, box.height() - 1),
                   progressColor());
    p.setPen(QPen(statusColor(), 2));
    // Drawn after the bar so that the text remains readable over it.
    drawFittedText(&p, box, Qt::AlignCenter, m_status);
}

// ---- keys ----

void TBackupWnd::evtKeydown(int key)
{
    qDebug("TBackupWnd::evtKeydown.. key:%08x", key);
    // The combos are asked first, and the first one that takes the key ends the handling, so an
    // arrow key used in a list does not also move the focus.
    for (TCombo *c : {m_cbDevice, m_cbType, m_cbFrom, m_cbTo})
        if (c->popupKey(key))
            return;
    // A key claimed by a time field likewise goes no further, not even Escape.
    if (m_tmFrom->isLock(key) || m_tmTo->isLock(key))
        return;
    QWidget *to = nullptr;
    switch (key) {
    case Qt::Key_Escape:
        // Escape takes the same path as a click on Exit.
        sl_btnclicked(BtnExit, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the press is handled here; evtKeyup() completes it with enterRelease().
        enterPress(findFocused(key, m_focusLinks, FocusCount));
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        to = findNextFocus(key, m_focusLinks, FocusCount);
        // When the table gives no next control the focus goes to Exit; the jog keys below fall
        // back to the first camera box instead.
        if (!to)
            to = m_btn[BtnExit];
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        to = findNextFocusJog(key, m_focusLinks, FocusCount);
        if (!to)
            to = m_btn[0];
        break;
    default:
        return;
    }
    to->setFocus();
    if (to == m_tmFrom || to == m_tmTo)
        to->update();
}

// Either Enter key ends the press begun in evtKeydown(); other releases are ignored.
void TBackupWnd::evtKeyup(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterRelease();
}
