#include "tcombo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

#include "tfocuslink.h"
#include "tpointermove.h"

TCombo::TCombo(QWidget *parent, int id) : QComboBox(parent), m_id(id)
{
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(sl_changeIndex(int)));
}

void TCombo::sl_changeIndex(int idx)
{
    emit sg_changeIndex(m_id, idx);
}

int TCombo::popupKey(int key)
{
    QAbstractItemView *list = view();
    if (!list || !list->isVisible())
        return 0;
    int mapped = 0;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        mapped = key;
        break;
    case JOG_LEFT_KEY:
        mapped = Qt::Key_Up;
        break;
    case JOG_RIGHT_KEY:
        mapped = Qt::Key_Down;
        break;
    case Qt::Key_Left:
        mapped = Qt::Key_PageUp;
        break;
    case Qt::Key_Right:
        mapped = Qt::Key_PageDown;
        break;
    default:
        break;
    }
    const int row = list->currentIndex().row();
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, mapped, Qt::NoModifier));
    // The posted key comes later: the row highlighted now is the choice.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        hidePopup();
        if (row >= 0)
            setCurrentIndex(row);
    }
    return 1;
}

// The pointer moving over the combo gives it the focus.
void TCombo::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { setFocus(Qt::OtherFocusReason); });
}

// The pointer leaving takes the focus away, but the combo's own list coming
// up over it is no leaving: the combo keeps the focus through its list, and
// the keys go on from it once the list has closed.
void TCombo::leaveEvent(QEvent *)
{
    PointerMove::left(this);
    if (QAbstractItemView *list = view(); list && list->isVisible())
        return;
    clearFocus();
}
