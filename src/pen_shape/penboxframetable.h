// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PENBOXFRAMETABLE_H
#define PENBOXFRAMETABLE_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QFrame;
class QSlider;
class QToolButton;
class QWidget;
class paintWidget;

// The thirteen control frames of the pen box panel in the order they are
// made: which builder makes each, the frame spec set before it runs, its
// fixed size, and the pen kinds for which it shows; the sizes of the panel
// and of the controls, all derived from the text size and the icon size;
// and the builders that make a frame's controls, which the panel connects.
class PenBoxFrameTable
{
public:
    // The keys of the frame spec that the builders read.
    static inline const QString ButtonStyleKey = QStringLiteral("strButtonStyleSheet");
    static inline const QString ListKey = QStringLiteral("strList");
    static inline const QString CountPerLineKey = QStringLiteral("m_nCountPerLine");
    static inline const QString ComboStyleKey = QStringLiteral("strComboBoxStyleSheet");
    static inline const QString TimeListKey = QStringLiteral("strList_Time");
    static inline const QString ValueKey = QStringLiteral("m_nValue");
    static inline const QString MaximumKey = QStringLiteral("SliderMaximum");
    static inline const QString MinimumKey = QStringLiteral("SliderMinimum");

    enum class Builder { Buttons, Slider, ComboBoxes, Gallery };
    // The style sheet that goes into the frame spec; the panel fills it
    // with its colours.
    enum class Style { Unchanged, PenKind, LineStyle, Gesture, ComboBox };

    // The sizes the frames derive from: text size f, icon size iw x ih,
    // pen-kind button bw x bh, and the gallery entry counts.
    struct Metrics
    {
        int f = 0;
        int iw = 0;
        int ih = 0;
        int bw = 0;
        int bh = 0;
        int textures = 0;
        int stamps = 0;

        QSize iconSize() const { return QSize(iw, ih); }
        QSize buttonSize() const { return QSize(bw, bh); }
    };

    struct Row
    {
        QString id;
        Builder builder;
        Style style;
        // Frame spec keys this frame sets; those of earlier rows stay.
        QVariantMap spec;
        QSize size;
        // Gallery frames: the flow layout's margin and spacing.
        int layoutMargin;
        int layoutSpacing;
        // Empty: shown for every pen kind.
        QStringList shownFor;
    };

    // How the buttons of one frame look: where their icon comes from, the
    // sizes it is loaded and shown at, the button's size and checkability.
    struct ButtonLook
    {
        QString folder; // empty: no icon from the image folder
        QSize loadSize;
        QSize shownSize;
        QSize fixedSize;
        bool checkable = true;
    };

    // A pen-kind button is (iw + 2f) x (ih + 3f).
    static Metrics metrics(int fontSize, const QSize &iconSize, int textures, int stamps);
    // The side of the value previews' circle box.
    static int circleSize(int iconWidth);
    // The title row is shorter when the pen box casts a shadow.
    static int titleHeight(int fontSize, bool shadow);
    static QSize panelSize(const Metrics &metrics, int titleHeight);
    // The looks of the button frames and of the two galleries' entries
    // (their icon is the entry's own picture); a plain look for any other.
    static ButtonLook buttonLook(const QString &frameId, const Metrics &metrics);
    // Whether the buttons of a frame show their names under the icons.
    static bool namesButtons(const QString &frameId, const QString &language);
    // The size of the combo box `comboId`; invalid for any other id.
    static QSize comboSize(const QString &comboId, const Metrics &metrics);

    // What the builders take from the panel besides the frame spec.
    struct PanelLook
    {
        Metrics sizes;
        QString imageDir; // ending in a separator
        QString accent;
        QString background;
        QString language;
        QStringList languages; // the items of the "Lang" combo box
        int circleSize = 0;

        // The picture `name` in the sub-folder `folder` of the image folder.
        QString imagePath(const QString &folder, const QString &name) const;
    };

    struct SliderRow
    {
        QSlider *slider = nullptr;
        paintWidget *preview = nullptr;
    };

    // The builders, each for one kind of frame. They give the controls
    // their IDs, sizes, styles and icons, lay them out in the frame and
    // hand back the ones the panel connects, in creation order.
    static QList<QToolButton *> buildButtons(QFrame *frame, const QVariantMap &spec, const PanelLook &panel);
    // The laser frame's blink-time box or the handwriting frame's four
    // boxes; none for another frame.
    static QList<QComboBox *> buildComboBoxes(QFrame *frame, const QVariantMap &spec, const PanelLook &panel);
    // The slider is made a child of `owner` and moves into the frame with
    // the layout.
    static SliderRow buildSlider(QWidget *owner, QFrame *frame, const QVariantMap &spec, const PanelLook &panel);

    static QList<Row> rows(const Metrics &metrics);
    // The frames a pen kind shows, in creation order; none for an id that
    // is no pen kind.
    static QStringList framesShownFor(const QString &penId);
};

#endif
