// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEPRESENTATION_H
#define EXAMPLEPRESENTATION_H

#include "exampleslide.h"
#include "host/izbpresentation.h"

#include <memory>
#include <vector>

// The host's document, held in memory.
class ExamplePresentation : public IZBPresentation
{
public:
    // Object slides are QObjects as well (ExampleObjectSlide).
    enum class SlideKind { Plain, Object };

    explicit ExamplePresentation(int slideCount = 3, SlideKind kind = SlideKind::Plain);
    ~ExamplePresentation() override;

    int getSlideCount() override;
    IZBSlide *getSlide(int index) override;
    QVector<IZBSlide *> pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides) override;
    void deleteSlides(QVector<IZBSlide *> slides) override;
    void updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target) override;
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override;
    void fileNew(QVariantMap params) override;

    ExampleSlide *appendSlide();
    QStringList slideIds() const;
    // The undo history lets the deleted slides go: they are freed, and a
    // later paste of one of them pastes nothing.
    void dropDeletedSlides();

private:
    int indexOf(IZBSlide *slide) const;
    bool holds(IZBSlide *slide) const;
    std::unique_ptr<ExampleSlide> makeSlide(const QString &id, const QColor &color) const;

    std::vector<std::unique_ptr<ExampleSlide>> m_slides;
    // Deleted slides stay alive, as in a host's undo history, until
    // dropDeletedSlides: a cut slide can be pasted meanwhile.
    std::vector<std::unique_ptr<ExampleSlide>> m_removed;
    int m_nextId = 1;
    SlideKind m_kind;
};

#endif
