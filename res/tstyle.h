#ifndef TSTYLE_H
#define TSTYLE_H

#include <QProxyStyle>

class QStyleOptionComboBox;

// Non-zero while the on-screen keyboard is open: a focused line edit or frame
// then shows the normal frame colour, so that only the keyboard shows focus.
extern int g_kbdActive;

// The application style: controls drawn flat, one-colour fills and plain
// frames of 2 pixels in the skin's control colours, with a frame of the focus
// colour where the arrow keys and the jog dial are.  Everything else is drawn
// by the Windows style.  The colours are read from the skin at the moment of
// drawing, so a new skin takes effect at the next repaint.
class TStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The dynamic property of a slider widget that is true while the slider
    // is in its key-adjust state (Enter pressed on it).
    static const char *const SliderLockProperty;

    TStyle();

    static void setKbdActive(int on);

    using QProxyStyle::polish;
    void polish(QPalette &palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                       QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option,
                     QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    // The focus rectangle of a combo box or a push button lies 3 pixels
    // inside it, so that its focus frame, drawn 3 pixels outside that, is
    // the control's own edge, as on every other control.
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    // The labels Qt draws (push buttons, combo boxes): through the text
    // helper, so that a narrowed font narrows every script.  A combo box's
    // chosen item is fitted to its field.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // drawItemText's label, through the fitting helper when fitted is set.
    void drawLabel(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                   const QString &text, QPalette::ColorRole textRole, bool fitted) const;
    void drawComboLabel(const QStyleOptionComboBox *cb, QPainter *painter, const QWidget *widget) const;
    void drawScrollBarPart(ControlElement element, const QStyleOption *option,
                           QPainter *painter, const QWidget *widget) const;
    void drawSpinBox(const QStyleOptionComplex *option, QPainter *painter,
                     const QWidget *widget) const;
    void drawComboBox(const QStyleOptionComplex *option, QPainter *painter,
                      const QWidget *widget) const;
    void drawSlider(const QStyleOptionComplex *option, QPainter *painter,
                    const QWidget *widget) const;
};

#endif
