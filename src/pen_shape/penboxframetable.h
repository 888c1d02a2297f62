#ifndef PENBOXFRAMETABLE_H
#define PENBOXFRAMETABLE_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The thirteen control frames of the pen box panel in the order they are
// made: which builder makes each, the frame spec set before it runs, its
// fixed size, and the pen kinds for which it shows.
class PenBoxFrameTable
{
public:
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

    static QList<Row> rows(const Metrics &metrics);
    // The frames a pen kind shows, in creation order; none for an id that
    // is no pen kind.
    static QStringList framesShownFor(const QString &penId);
};

#endif
