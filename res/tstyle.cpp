/*
 * Paints the application's widgets flat on top of Qt's Windows style. Qt enters through the public
 * overrides, which handle chosen elements and pass the rest to QProxyStyle; the private drawers
 * ask proxy() for geometry and for nested elements, so those requests come back through the same
 * overrides. Frame colours are looked up in g_res while painting, whereas colours taken from an
 * option's palette are those polish() stored when it ran. The other shared state is g_kbdActive,
 * which changes how focused frames look.
 */
#include "tstyle.h"

#include <QPainter>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "texthelpers.h"
#include "tres.h"

int g_kbdActive = 0;

// drawSlider looks the property up by this exact text. A widget that has no such property yields
// an invalid QVariant, which reads as false.
const char *const TStyle::SliderLockProperty = "sliderLock";

namespace {

QColor skin(int id)
{
    // Until g_res is set the result is black, so painting or polishing that early does not
    // dereference a null pointer.
    return g_res ? g_res->color(id) : QColor(Qt::black);
}

// A plain frame of `width` pixels, filled with `fill` when one is given.
void frame(QPainter *painter, const QRect &rect, int clr, int width, const QBrush *fill = nullptr)
{
    // The lines are laid inward from the edge of rect, so a frame does not spill outside it. With
    // a null fill the interior keeps whatever was painted there before.
    qDrawPlainRect(painter, rect, skin(clr), width, fill);
}

void frameFilled(QPainter *painter, const QRect &rect, int clr, const QBrush &fill)
{
    frame(painter, rect, clr, 2, &fill);
}

} // namespace

// QProxyStyle takes ownership of the base style made here, so it must not be deleted elsewhere.
TStyle::TStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

// Only stores the value and requests no repaint: frames already on screen keep their colour until
// their widgets are next painted.
void TStyle::setKbdActive(int on)
{
    g_kbdActive = on;
}

void TStyle::polish(QPalette &palette)
{
    struct Row {
        QPalette::ColorRole role;
        int active, disabled;
    };
    // Highlight takes the frame colour and HighlightedText the base colour, so selected text
    // appears inverted. In the disabled group Light equals Base and Window, so the etched copy
    // that drawLabel paints in Light blends into a disabled background.
    static const Row rows[] = {
        {QPalette::Base, CLR_CTRL_BASE, CLR_CTRL_DISABLED},
        {QPalette::Window, CLR_CTRL_BASE, CLR_CTRL_DISABLED},
        {QPalette::Button, CLR_CTRL_BASE, CLR_CTRL_DISABLED},
        {QPalette::HighlightedText, CLR_CTRL_BASE, CLR_CTRL_DISABLED},
        {QPalette::Text, CLR_CTRL_TEXT, CLR_CTRL_TEXT},
        {QPalette::WindowText, CLR_CTRL_TEXT, CLR_CTRL_TEXT},
        {QPalette::ButtonText, CLR_CTRL_TEXT, CLR_CTRL_TEXT},
        {QPalette::Highlight, CLR_CTRL_FRAME, CLR_CTRL_FRAME},
        {QPalette::Midlight, CLR_CTRL_FRAME, CLR_CTRL_FRAME},
        {QPalette::Mid, CLR_CTRL_FRAME, CLR_CTRL_FRAME},
        {QPalette::Dark, CLR_CTRL_FRAME, CLR_CTRL_FRAME},
        {QPalette::Light, CLR_CTRL_FRAME, CLR_CTRL_DISABLED},
        {QPalette::Shadow, CLR_CTRL_BASE, CLR_CTRL_BASE},
    };
    for (const Row &r : rows) {
        palette.setBrush(QPalette::Active, r.role, QBrush(skin(r.active)));
        // Inactive repeats the active colour, so controls look the same when their window loses
        // activation.
        palette.setBrush(QPalette::Inactive, r.role, QBrush(skin(r.active)));
        palette.setBrush(QPalette::Disabled, r.role, QBrush(skin(r.disabled)));
    }
    // Must follow the loop, because it derives from the disabled Base set there. darker(110)
    // divides the colour's HSV value by 1.1, so a value of 220 becomes 200.
    palette.setBrush(QPalette::Disabled, QPalette::AlternateBase,
                     QBrush(palette.color(QPalette::Disabled, QPalette::Base).darker(110)));
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                           QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_Frame:
    case PE_FrameLineEdit:
        // The cast serves as a type check: an option of another type draws nothing and does not
        // fall back to the base style.
        if (qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const bool focus = (option->state & State_HasFocus) && g_kbdActive == 0;
            frame(painter, option->rect, focus ? CLR_CTRL_FOCUS : CLR_CTRL_FRAME, 2);
        }
        return;
    case PE_FrameFocusRect:
        // Grows the rectangle by the 3 pixels that subElementRect takes off; the two numbers must
        // change together.
        frame(painter, option->rect.adjusted(-3, -3, 3, 3), CLR_CTRL_FOCUS, 2);
        return;
    case PE_FrameMenu:
        if (const auto *f = qstyleoption_cast<const QStyleOptionFrame *>(option))
            qDrawPlainRect(painter, option->rect, option->palette.color(QPalette::WindowText),
                           f->lineWidth);
        return;
    case PE_FrameButtonBevel:
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool:
    case PE_IndicatorButtonDropDown:
        // The state is not consulted, so a pressed button looks like a released one. Options of
        // other types, such as those of a tool button, draw nothing, which leaves tool buttons
        // without a panel.
        if (qstyleoption_cast<const QStyleOptionButton *>(option)) {
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
            frame(painter, option->rect, CLR_CTRL_FRAME, 2);
        }
        return;
    case PE_PanelLineEdit:
        if (const auto *f = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            const int lw = f->lineWidth;
            // The fill comes before the frame because the frame is 2 pixels thick whatever lw is:
            // with lw 1 the fill reaches one pixel under the frame and would cover it if painted
            // last. With lw 0 the whole rectangle is filled and no frame is drawn.
            painter->fillRect(option->rect.adjusted(lw, lw, -lw, -lw),
                              option->palette.brush(QPalette::Base));
            if (lw > 0)
                proxy()->drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TStyle::drawControl(ControlElement element, const QStyleOption *option,
                         QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarSlider:
        // This check is what allows drawScrollBarPart to dereference its own cast to
        // QStyleOptionSlider without testing it.
        if (qstyleoption_cast<const QStyleOptionSlider *>(option))
            drawScrollBarPart(element, option, painter, widget);
        return;
    case CE_ComboBoxLabel:
        if (const auto *cb = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            drawComboLabel(cb, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

QRect TStyle::subElementRect(SubElement element, const QStyleOption *option,
                             const QWidget *widget) const
{
    // For a 100x30 button at 0,0 this gives 94x24 at 3,3, which PE_FrameFocusRect grows back to
    // 100x30.
    if ((element == SE_ComboBoxFocusRect && qstyleoption_cast<const QStyleOptionComboBox *>(option))
        || (element == SE_PushButtonFocusRect && qstyleoption_cast<const QStyleOptionButton *>(option)))
        return option->rect.adjusted(3, 3, -3, -3);
    return QProxyStyle::subElementRect(element, option, widget);
}

void TStyle::drawScrollBarPart(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const QBrush base(skin(CLR_CTRL_BASE));
    switch (element) {
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine: {
        frameFilled(painter, option->rect, CLR_CTRL_FRAME, base);
        const bool add = element == CE_ScrollBarAddLine;
        PrimitiveElement arrow;
        if (option->state & State_Horizontal) {
            const bool rtl = option->direction == Qt::RightToLeft;
            // The add button points right and the subtract button left; right-to-left layout swaps
            // them. With add and rtl both true the comparison is false, giving the left arrow.
            arrow = add != rtl ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft;
        } else {
            arrow = add ? PE_IndicatorArrowDown : PE_IndicatorArrowUp;
        }
        QStyleOptionSlider inner = *qstyleoption_cast<const QStyleOptionSlider *>(option);
        // Leaves the 2-pixel frame and a 2-pixel gap around the arrow: a 20x20 button has a 12x12
        // arrow area.
        inner.rect = option->rect.adjusted(4, 4, -4, -4);
        proxy()->drawPrimitive(arrow, &inner, painter, widget);
        break;
    }
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage: {
        // Keeps the opaque background mode set below from leaking into whatever is painted next
        // with this painter.
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBackground(option->palette.color(QPalette::Window));
        painter->setBackgroundMode(Qt::OpaqueMode);
        frameFilled(painter, option->rect, CLR_CTRL_FRAME, base);
        painter->restore();
        break;
    }
    default: // the slider: a solid block of the frame colour
        frameFilled(painter, option->rect, CLR_CTRL_FRAME, QBrush(skin(CLR_CTRL_FRAME)));
    }
}

// Scroll bars are left to the base style, which splits them into parts and sends each back through
// drawControl.
void TStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                QPainter *painter, const QWidget *widget) const
{
    switch (control) {
    case CC_SpinBox:
        drawSpinBox(option, painter, widget);
        return;
    case CC_ComboBox:
        drawComboBox(option, painter, widget);
        return;
    case CC_Slider:
        drawSlider(option, painter, widget);
        return;
    default:
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void TStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                          bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    drawLabel(painter, rect, flags, pal, enabled, text, textRole, false);
}

void TStyle::drawLabel(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                       const QString &text, QPalette::ColorRole textRole, bool fitted) const
{
    if (text.isEmpty())
        return;
    // Both helpers need the same signature, since one pointer type holds either.
    const auto draw = fitted ? drawFittedText : drawBoxText;
    const QPen saved = painter->pen();
    // With NoRole the caller's current pen is used; drawComboLabel depends on this to choose its
    // own text colour.
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), saved.widthF()));
    // As the Windows style: a disabled label is etched.
    if (!enabled && styleHint(SH_EtchDisabledText)) {
        // The light copy goes one pixel right and down first, then the real text is painted over
        // it in the pen saved here.
        const QPen pen = painter->pen();
        painter->setPen(pal.light().color());
        draw(painter, rect.adjusted(1, 1, 1, 1), flags, text);
        painter->setPen(pen);
    }
    draw(painter, rect, flags, text);
    painter->setPen(saved);
}

// The chosen item in the field, as the common style lays it out (an icon,
// then the text), the text narrowed to the field where it is wider.  It
// stays readable while the combo has the focus: the base style would draw
// it in the highlighted-text colour, which is the fill colour here.
void TStyle::drawComboLabel(const QStyleOptionComboBox *cb, QPainter *painter, const QWidget *widget) const
{
    QRect editRect = proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, widget);
    painter->save();
    painter->setClipRect(editRect);
    if (!cb->currentIcon.isNull()) {
        const QIcon::Mode mode = (cb->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        const QPixmap pixmap = cb->currentIcon.pixmap(cb->iconSize, mode);
        QRect iconRect(editRect);
        // The icon's cell is 4 pixels wider than the icon, and the text is later moved by the same
        // amount: a 16-pixel icon moves it 20 pixels, to the left in right-to-left layout.
        iconRect.setWidth(cb->iconSize.width() + 4);
        iconRect = alignedRect(cb->direction, Qt::AlignLeft | Qt::AlignVCenter, iconRect.size(), editRect);
        if (cb->editable)
            painter->fillRect(iconRect, cb->palette.brush(QPalette::Base));
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        editRect.translate(cb->direction == Qt::RightToLeft ? -4 - cb->iconSize.width() : cb->iconSize.width() + 4, 0);
    }
    // An editable combo shows its text in its own line edit, so painting it here too would double
    // it.
    if (!cb->currentText.isEmpty() && !cb->editable) {
        painter->setPen(cb->palette.color(QPalette::Text));
        drawLabel(painter, editRect.adjusted(1, 0, -1, 0),
                  visualAlignment(cb->direction, Qt::AlignLeft | Qt::AlignVCenter), cb->palette,
                  cb->state & State_Enabled, cb->currentText, QPalette::NoRole, true);
    }
    painter->restore();
}

void TStyle::drawSpinBox(const QStyleOptionComplex *option, QPainter *painter,
                         const QWidget *widget) const
{
    const auto *sb = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
    if (!sb)
        return;
    if (sb->frame && (sb->subControls & SC_SpinBoxFrame)) {
        // Focus is framed around the whole control. Unlike the line edit frame, this does not look
        // at g_kbdActive.
        if (sb->state & State_HasFocus)
            frame(painter, sb->rect, CLR_CTRL_FOCUS, 2);
        else
            frame(painter, proxy()->subControlRect(CC_SpinBox, sb, SC_SpinBoxFrame, widget),
                  CLR_CTRL_FRAME, 2);
    }
    const bool plusMinus = sb->buttonSymbols == QAbstractSpinBox::PlusMinus;
    const struct {
        SubControl sc;
        PrimitiveElement plusMinus, arrow;
    } buttons[] = {
        {SC_SpinBoxUp, PE_IndicatorSpinPlus, PE_IndicatorSpinUp},
        {SC_SpinBoxDown, PE_IndicatorSpinMinus, PE_IndicatorSpinDown},
    };
    for (const auto &b : buttons) {
        if (!(sb->subControls & b.sc))
            continue;
        // Each indicator gets its own copy, with the sunken state cleared so that a pressed button
        // looks no different. The geometry is still asked for with the untouched option.
        QStyleOptionSpinBox copy = *sb;
        copy.activeSubControls = b.sc;
        copy.state &= ~State_Sunken;
        copy.rect = proxy()->subControlRect(CC_SpinBox, sb, b.sc, widget);
        proxy()->drawPrimitive(plusMinus ? b.plusMinus : b.arrow, &copy, painter, widget);
    }
}

void TStyle::drawComboBox(const QStyleOptionComplex *option, QPainter *painter,
                          const QWidget *widget) const
{
    const auto *cb = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (!cb)
        return;
    if (cb->subControls & SC_ComboBoxFrame) {
        frame(painter, cb->rect, CLR_CTRL_FRAME, 2);
        painter->fillRect(cb->rect.adjusted(2, 2, -2, -2), cb->palette.brush(QPalette::Base));
    }
    if (cb->subControls & SC_ComboBoxArrow) {
        const QRect ar = proxy()->subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, widget);
        // A rectangle 2 pixels wide with 1-pixel lines comes out solid, making the divider between
        // field and arrow.
        frame(painter, QRect(ar.left(), ar.top(), 2, ar.height()), CLR_CTRL_FRAME, 1);
        QStyleOption arrow;
        arrow.state = cb->state & State_Enabled;
        arrow.palette = cb->palette;
        // The larger left inset clears the 2-pixel divider and leaves one pixel of gap.
        arrow.rect = ar.adjusted(3, 3, -1, -3);
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
    // Comes after the frame, because the focus frame lands on the same outer edge and has to cover
    // it.
    if ((cb->subControls & SC_ComboBoxEditField) && (cb->state & State_HasFocus) && !cb->editable) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*cb);
        focus.rect = proxy()->subElementRect(SE_ComboBoxFocusRect, cb, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void TStyle::drawSlider(const QStyleOptionComplex *option, QPainter *painter,
                        const QWidget *widget) const
{
    const auto *sl = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!sl)
        return;
    const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, sl, widget);
    const int len = proxy()->pixelMetric(PM_SliderLength, sl, widget);
    // Centre line of the groove, shifted away from the ticks. With thickness 20 and length 16 it
    // is 10 without ticks, 12 with ticks above, 8 with ticks below, and 10 again with both.
    int mid = thickness / 2;
    if (sl->tickPosition & QSlider::TicksAbove)
        mid += len / 8;
    if (sl->tickPosition & QSlider::TicksBelow)
        mid -= len / 8;

    painter->save();
    const QRect groove = proxy()->subControlRect(CC_Slider, sl, SC_SliderGroove, widget);
    if ((sl->subControls & SC_SliderGroove) && groove.isValid()) {
        painter->setPen(skin(CLR_CTRL_FRAME));
        // The band is 4 pixels across, so its 2-pixel frame fills it completely; for mid 10 it
        // covers offsets 8 to 11.
        const QRect band = sl->orientation == Qt::Horizontal
            ? QRect(groove.left(), groove.top() + mid - 2, groove.width(), 4)
            : QRect(groove.left() + mid - 2, groove.top(), 4, groove.height());
        frame(painter, band, CLR_CTRL_FRAME, 2);
    }
    if (sl->subControls & SC_SliderHandle) {
        const bool focus = sl->state & State_HasFocus;
        // Painted before the handle, so the handle stays on top where they meet.
        if (focus)
            frame(painter, sl->rect, CLR_CTRL_FOCUS, 2);
        // The lock colour needs focus as well, so a slider that loses focus while the property is
        // still true shows the normal handle. The widget pointer may be null, hence the test.
        const bool locked = focus && widget && widget->property(SliderLockProperty).toBool();
        const QRect handle = proxy()->subControlRect(CC_Slider, sl, SC_SliderHandle, widget);
        frameFilled(painter, handle, locked ? CLR_CTRL_FOCUS : CLR_CTRL_FRAME,
                    QBrush(skin(CLR_CTRL_BASE)));
    }
    painter->restore();
}
