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
    explicit ExamplePresentation(int slideCount = 3);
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

private:
    int indexOf(IZBSlide *slide) const;

    std::vector<std::unique_ptr<ExampleSlide>> m_slides;
    // Deleted slides stay alive, as in a host's undo history: widgets may
    // still hold and ask a slide they were handed before.
    std::vector<std::unique_ptr<ExampleSlide>> m_removed;
    int m_nextId = 1;
};

#endif
