#pragma once
// The drawable tree of a typeset equation. Every expression measures its width, its height
// and its descent (the part of its height below the bottom of the text row it sits on), in
// inches on the screen and in units of a device, and draws itself into a rectangle. Names,
// numbers, operators and function names are set in the format's equation font (names with
// the text markup of CGraphicText); fraction bars, radical signs and brackets are drawn in the
// format's colour. A child that could not be built counts as empty and draws nothing.

#include "framework/drawing/GraphicText.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <memory>

class CDC;
class CGraphicExpressionFormat;

class CGraphicExpression {
public:
    virtual ~CGraphicExpression() = default;

    // The format (not owned), for this expression and every child.
    virtual void SetFormat(CGraphicExpressionFormat* format);
    // On the screen; untouched without a format or a screen.
    virtual void GetSizeInches(double& width, double& height, double& descent) = 0;
    // On the device; untouched without a format or a device.
    virtual void GetSizePixels(CDC* dc, CSize& size, int& descent) = 0;
    virtual void Draw(CDC* dc, const RECT& rect) = 0;

protected:
    // The equation font made for the device, from the equation font cache.
    const CFont* EquationFont(CDC* dc) const;

    CGraphicExpressionFormat* m_format = nullptr;
};

// A name, number or function name.
class CTextExpression : public CGraphicExpression {
public:
    explicit CTextExpression(const CString& text);

    void GetSizeInches(double& width, double& height, double& descent) override;
    void GetSizePixels(CDC* dc, CSize& size, int& descent) override;
    void Draw(CDC* dc, const RECT& rect) override;

    CString m_text;

private:
    CGraphicText m_graphicText;
};

// Two expressions on one row with an operator text between them (a blank for a product).
class CBinaryExpression : public CGraphicExpression {
public:
    explicit CBinaryExpression(const CString& operatorText) : m_operatorText(operatorText) {}

    void SetFormat(CGraphicExpressionFormat* format) override;
    // NULL leaves a side as it is; a side given replaces the one before.
    void SetOperands(std::unique_ptr<CGraphicExpression> left, std::unique_ptr<CGraphicExpression> right);
    void GetSizeInches(double& width, double& height, double& descent) override;
    void GetSizePixels(CDC* dc, CSize& size, int& descent) override;
    void Draw(CDC* dc, const RECT& rect) override;

    CString m_operatorText;

protected:
    std::unique_ptr<CGraphicExpression> m_left;
    std::unique_ptr<CGraphicExpression> m_right;
};

// A fraction: the numerator over a bar over the denominator, each centred.
class CDivisionExpression : public CBinaryExpression {
public:
    CDivisionExpression() : CBinaryExpression(CString()) {}

    void GetSizeInches(double& width, double& height, double& descent) override;
    void GetSizePixels(CDC* dc, CSize& size, int& descent) override;
    void Draw(CDC* dc, const RECT& rect) override;
};

// The radicand under a drawn radical sign.
class CSquareRootExpression : public CGraphicExpression {
public:
    void SetFormat(CGraphicExpressionFormat* format) override;
    // NULL leaves the radicand as it is.
    void SetRadicand(std::unique_ptr<CGraphicExpression> radicand);
    void GetSizeInches(double& width, double& height, double& descent) override;
    void GetSizePixels(CDC* dc, CSize& size, int& descent) override;
    void Draw(CDC* dc, const RECT& rect) override;

private:
    std::unique_ptr<CGraphicExpression> m_radicand;
};

// An expression in drawn round or square brackets.
class CEnclosingExpression : public CGraphicExpression {
public:
    CEnclosingExpression(const CString& opening, const CString& closing) : m_opening(opening), m_closing(closing) {}

    void SetFormat(CGraphicExpressionFormat* format) override;
    // NULL leaves the inner expression as it is.
    void SetInner(std::unique_ptr<CGraphicExpression> inner);
    // Measured once, until the inner expression is replaced.
    void GetSizeInches(double& width, double& height, double& descent) override;
    void GetSizePixels(CDC* dc, CSize& size, int& descent) override;
    void Draw(CDC* dc, const RECT& rect) override;

    CString m_opening;
    CString m_closing;

private:
    void DrawBracket(CDC* dc, CRect box, char bracket, int penWidth) const;

    std::unique_ptr<CGraphicExpression> m_inner;
    bool m_measured = false;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_descent = 0.0;
};
