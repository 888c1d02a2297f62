// SPDX-License-Identifier: LGPL-2.1-or-later
#include "examplepresentation.h"

#include "exampleobjectslide.h"
#include "exampleslidebackground.h"

#include <QColor>

namespace {
// Keeps a document as an ordered list of owned slides, plus a second list of slides that were
// taken out but not yet freed. Callers pass raw pointers; the paste, delete and reorder code first
// looks them up by address in these lists. Ids and colours come from one counter that only grows,
// so a deletion does not free an id for reuse. Deleting slides and starting a new file both fill
// the second list, and dropDeletedSlides empties it.
const QColor kSlideColors[] = {QColor("#ffffff"), QColor("#e3e3e3"), QColor("#213faf"), QColor("#3aa501")};
}

ExamplePresentation::ExamplePresentation(int slideCount, SlideKind kind)
    : m_kind(kind)
{
    for (int i = 0; i < slideCount; ++i)
        appendSlide();
}

ExamplePresentation::~ExamplePresentation() = default;

std::unique_ptr<ExampleSlide> ExamplePresentation::makeSlide(const QString &id, const QColor &color) const
{
    if (m_kind == SlideKind::Object)
        return std::make_unique<ExampleObjectSlide>(id, color);
    return std::make_unique<ExampleSlide>(id, color);
}

ExampleSlide *ExamplePresentation::appendSlide()
{
    const int n = m_nextId++;
    // The counter starts at 1, so the first slide is "slide-1" with colour 1 ("#e3e3e3"), and
    // "slide-4" is the first to get colour 0 ("#ffffff").
    m_slides.push_back(makeSlide(QStringLiteral("slide-%1").arg(n), kSlideColors[n % 4]));
    return m_slides.back().get();
}

int ExamplePresentation::getSlideCount()
{
    return int(m_slides.size());
}

IZBSlide *ExamplePresentation::getSlide(int index)
{
    if (index < 0 || index >= int(m_slides.size()))
        return nullptr;
    return m_slides[size_t(index)].get();
}

int ExamplePresentation::indexOf(IZBSlide *slide) const
{
    for (size_t i = 0; i < m_slides.size(); ++i) {
        if (m_slides[i].get() == slide)
            return int(i);
    }
    return -1;
}

bool ExamplePresentation::holds(IZBSlide *slide) const
{
    // The pointer is compared and not dereferenced, so the answer is also valid for a slide that
    // was freed.
    if (indexOf(slide) >= 0)
        return true;
    for (const auto &removed : m_removed) {
        if (removed.get() == slide)
            return true;
    }
    return false;
}

void ExamplePresentation::dropDeletedSlides()
{
    m_removed.clear();
}

QStringList ExamplePresentation::slideIds() const
{
    QStringList ids;
    for (const auto &slide : m_slides)
        ids << slide->getParameters(QStringLiteral("ID")).toString();
    return ids;
}

QVector<IZBSlide *> ExamplePresentation::pasteSlides(IZBSlide *after, QVector<IZBSlide *> slides)
{
    // A null `after` gives 0, and so does an unknown one (-1 + 1): the copies then go to the
    // front.
    int pos = after ? indexOf(after) + 1 : 0;
    QVector<IZBSlide *> inserted;
    for (IZBSlide *source : slides) {
        // A slide handed back may be one this host has freed since.
        if (!holds(source))
            continue;
        // The back colour is the one thing taken from the source; the copy gets a new id.
        auto copy = makeSlide(QStringLiteral("slide-%1").arg(m_nextId++),
                              QColor(source->getParameters(QStringLiteral("BackColor")).toString()));
        inserted << copy.get();
        // The position moves on with each copy, so the copies keep the order of the request.
        m_slides.insert(m_slides.begin() + pos++, std::move(copy));
    }
    return inserted;
}

void ExamplePresentation::deleteSlides(QVector<IZBSlide *> slides)
{
    for (IZBSlide *slide : slides) {
        const int i = indexOf(slide);
        if (i < 0)
            continue;
        // Ownership moves out before the erase, which would otherwise destroy the slide. A slide
        // listed twice is not found the second time and is skipped.
        m_removed.push_back(std::move(m_slides[size_t(i)]));
        m_slides.erase(m_slides.begin() + i);
    }
}

void ExamplePresentation::updateSlidesZOrder(QVector<IZBSlide *> moved, IZBSlide *reference, IZBSlide *target)
{
    Q_UNUSED(reference)
    std::vector<std::unique_ptr<ExampleSlide>> taken;
    for (IZBSlide *slide : moved) {
        const int i = indexOf(slide);
        if (i < 0)
            continue;
        taken.push_back(std::move(m_slides[size_t(i)]));
        m_slides.erase(m_slides.begin() + i);
    }
    // Looked up after the removal, because that shifts the indexes. Moving A behind C in A, B, C,
    // D leaves B, C, D, where C is at 1, so A goes in at 2: B, C, A, D.
    int pos = target ? indexOf(target) + 1 : 0;
    for (auto &slide : taken)
        m_slides.insert(m_slides.begin() + pos++, std::move(slide));
}

void ExamplePresentation::updateSlides(QVector<IZBSlide *> slides, QVariantMap changes)
{
    // Takes the background keys out of `changes`, so the loop below does not set them again.
    ExampleSlideBackground::apply(slides, changes);
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        const QVariantList values = it.value().toList();
        // Value i belongs to slide i; slides beyond the end of the list keep what they have.
        for (int i = 0; i < slides.size() && i < values.size(); ++i)
            slides[i]->setParameters(it.key(), values[i]);
    }
}

void ExamplePresentation::fileNew(QVariantMap params)
{
    Q_UNUSED(params)
    for (auto &slide : m_slides)
        m_removed.push_back(std::move(slide));
    m_slides.clear();
    // The numbering goes on: after a document of three slides the new one starts with "slide-4".
    appendSlide();
}
