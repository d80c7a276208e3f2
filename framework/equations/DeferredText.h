#pragma once
// CDeferredText: a line that is worded only when it is asked for. A recalculation makes
// thousands of formula lines and notes and shows few of them, so an equation may keep the
// values of a line and leave the formatting until the line is shown.
//
// The builder keeps what it shows by value (the cells' values, not the cells), or reads only
// what no longer changes once calculated: the cells of an equation without sub-equations (a
// parent's bound cells change when its sub-equations publish). The text asked for later must
// be the text of the values calculated.

#include "framework/util/SlabObject.h"
#include "platform/mfc/String.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

class CDeferredText {
public:
    CDeferredText() = default;
    template <class TBuild>
        requires std::is_invocable_r_v<CString, const TBuild&> && (!std::same_as<std::decay_t<TBuild>, CDeferredText>)
    explicit CDeferredText(TBuild build) : m_builder(new TBuilderOf<TBuild>(std::move(build)))
    {
    }

    // Empty when no builder was given.
    CString Text() const { return m_builder ? m_builder->Build() : CString(); }
    explicit operator bool() const { return m_builder != nullptr; }
    // The line followed by a fixed text (a literal: it must outlive the line).
    CDeferredText Append(const char* suffix) &&
    {
        return CDeferredText([line = std::move(*this), suffix] { return line.Text() + suffix; });
    }

private:
    // Made with the equation that keeps it and deleted with it.
    struct TBuilder : CSlabObject {
        virtual ~TBuilder() = default;
        virtual CString Build() const = 0;
    };
    template <class TBuild>
    struct TBuilderOf final : TBuilder {
        explicit TBuilderOf(TBuild build) : build(std::move(build)) {}
        CString Build() const override { return build(); }
        TBuild build;
    };

    std::unique_ptr<TBuilder> m_builder;
};
