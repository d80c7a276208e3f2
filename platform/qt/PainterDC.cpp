/*
 * Draws the CDC primitives through QPainter. A primitive checks its arguments, then hands a
 * closure to the derived device's Paint, which opens a painter on its target and calls PaintSetUp
 * for clip, origin and brush alignment before the closure runs. Pens, brushes, fonts and colours
 * are read from the CDC state and turned into Qt objects for the call. SourceImage tells devices
 * with pixels from those without, which decides how thin lines, blits and focus rectangles are
 * done. Text is measured against a small image of the device's resolution, so no painter is needed
 * for it.
 */
#include "platform/qt/PainterDC.h"

#include "platform/qt/BitmapImages.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/RegionPath.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <map>
#include <numbers>

namespace {

QColor Color(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The 8 x 8 tile of a hatch: lines in the brush colour, gaps in the background colour (opaque)
// or left alone (transparent). Tiles repeat from the device origin.
QImage HatchTile(int hatch, COLORREF color, int bkMode, COLORREF bkColor)
{
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    // The tile starts as pure gap, opaque or fully clear, so the loop below only has to set the
    // line pixels.
    tile.fill(bkMode == OPAQUE ? Color(bkColor) : QColor(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool horizontal = y == 0;
            const bool vertical = x == 0;
            const bool forward = x == y;
            const bool backward = x + y == 7;
            bool line = false;
            switch (hatch) {
            case HS_HORIZONTAL: line = horizontal; break;
            case HS_VERTICAL: line = vertical; break;
            case HS_FDIAGONAL: line = forward; break;
            case HS_BDIAGONAL: line = backward; break;
            case HS_CROSS: line = horizontal || vertical; break;
            // Other hatch values get both diagonals, the diagonal cross.
            default: line = forward || backward; break;
            }
            if (line)
                tile.setPixelColor(x, y, Color(color));
        }
    }
    return tile;
}

QBrush BrushFor(const CBrush& brush, int bkMode, COLORREF bkColor)
{
    switch (brush.GetStyle()) {
    case BS_NULL: return QBrush(Qt::NoBrush);
    case BS_HATCHED: return QBrush(HatchTile(brush.GetHatch(), brush.GetColor(), bkMode, bkColor));
    default: return QBrush(Color(brush.GetColor()));
    }
}

QPen PenFor(const CPen& pen)
{
    if (pen.GetStyle() == PS_NULL)
        return QPen(Qt::NoPen);
    // Width 0 counts as the thinnest pen, one pixel.
    const int width = std::max(1, pen.GetWidth());
    QPen qpen(Color(pen.GetColor()), width);
    // A cosmetic pen ignores the painter's scale and stays one device pixel wide. Wider pens scale
    // with the drawing and get round ends and joins.
    if (width == 1) {
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setJoinStyle(Qt::MiterJoin);
        qpen.setCosmetic(true);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    if (pen.GetStyle() == PS_DASH)
        qpen.setStyle(Qt::DashLine);
    else if (pen.GetStyle() == PS_DOT)
        qpen.setStyle(Qt::DotLine);
    return qpen;
}

// The area of the region less the region moved by every offset up to the frame's width and
// height: the frame inside its edge.
QRegion FrameArea(const CRgn& region, int width, int height)
{
    const QRegion area = RegionArea(region);
    // A pixel stays in the inner part only if the region also holds its neighbours up to width and
    // height away in all directions. A 10 x 10 square with a frame of 1 by 1 keeps an inner 8 x 8,
    // leaving 36 frame pixels. A region too thin to have an inner part is framed whole.
    QRegion inner = area;
    for (int dx = -width; dx <= width; ++dx) {
        for (int dy = -height; dy <= height; ++dy)
            inner &= area.translated(dx, dy);
    }
    return area - inner;
}

// A small image at the resolution, for measuring text as that device would.
const QImage& MeasuringImage(int pixelsPerInch)
{
    // One image per resolution is kept for the life of the process. Map entries do not move when
    // others are added, so a returned reference stays valid.
    static std::map<int, QImage> images;
    auto found = images.find(pixelsPerInch);
    if (found == images.end()) {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = static_cast<int>(pixelsPerInch / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        found = images.emplace(pixelsPerInch, image).first;
    }
    return found->second;
}

// The image in grey, its transparency kept.
QImage Greyed(const QImage& image)
{
    // Without premultiplied alpha the colour channels can be averaged directly, whatever the
    // transparency. The result is a separate image, so the caller's pixels are untouched.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(pixels[x]);
            pixels[x] = qRgba(level, level, level, qAlpha(pixels[x]));
        }
    }
    return grey;
}

} // namespace

const TResolvedFont& CPainterDC::Font() const
{
    // The font is looked up anew from the selected font's record and this device's resolution, so
    // a newly selected font takes effect at the next call.
    return ResolveFont(GetCurrentFont().GetLogFontRecord(), m_pixelsPerInch);
}

int CPainterDC::GetDeviceCaps(int index) const
{
    // Only the resolution is known at this level; other indexes give 0, and derived devices answer
    // more.
    return index == LOGPIXELSX || index == LOGPIXELSY ? m_pixelsPerInch : 0;
}

std::unique_ptr<CDC> CPainterDC::CreateCompatibleDC() const
{
    // The new device has the same resolution, so text measures alike on both, but it has nothing
    // to draw into until a bitmap is selected.
    return std::make_unique<CImageDC>(m_pixelsPerInch);
}

BOOL CPainterDC::GetTextMetrics(TEXTMETRIC& metrics) const
{
    const TResolvedFont& font = Font();
    metrics.tmAscent = font.ascent;
    metrics.tmDescent = font.descent;
    // The height is ascent plus descent, the same sum that GetTextExtent and the opaque text
    // background use, so line layout and painting agree.
    metrics.tmHeight = font.ascent + font.descent;
    metrics.tmAveCharWidth = static_cast<LONG>(QFontMetricsF(font.font, &MeasuringImage(m_pixelsPerInch)).averageCharWidth() + 0.5);
    return TRUE;
}

double CPainterDC::TextWidth(const CString& text) const
{
    // Enough for every text of a long report; a fuller cache starts again.
    constexpr std::size_t kMostWidthsKept = 20000;
    const TResolvedFont& font = Font();
    // The widths are stored with the resolved font, not with this device, and are keyed by the
    // text before its conversion for the font.
    auto& widths = font.measuredWidths;
    const auto found = widths.find(text.str());
    if (found != widths.end())
        return found->second;
    // The whole cache is emptied at the limit, before the new width goes in, so it never holds
    // more than 20000 entries.
    if (widths.size() >= kMostWidthsKept)
        widths.clear();
    const double width = QFontMetricsF(font.font, &MeasuringImage(m_pixelsPerInch)).horizontalAdvance(TextForFont(text, font));
    widths.emplace(text.str(), width);
    return width;
}

CSize CPainterDC::GetTextExtent(const CString& text) const
{
    const TResolvedFont& font = Font();
    // The width is rounded to the nearest unit, so 41.4 gives 41 and 41.5 gives 42. DrawTextAt
    // uses the unrounded width for its background.
    return CSize(static_cast<int>(TextWidth(text) + 0.5), font.ascent + font.descent);
}

void CPainterDC::PaintSetUp(const std::function<void(QPainter&)>& draw, QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The clip is set before the translation, so the region is taken in device coordinates and
    // does not move with the viewport origin. A painter that already has a clip, such as the
    // preview's page, keeps it and is narrowed further.
    if (GetClipRegion())
        painter.setClipPath(RegionPath(*GetClipRegion()), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const CPoint origin = GetViewportOrg();
    painter.translate(origin.x, origin.y);
    // The brush origin moves with the painter's translation; the negative offset cancels that, so
    // hatch tiles keep their place on the device when the viewport origin changes.
    painter.setBrushOrigin(-origin.x, -origin.y);
    draw(painter);
}

namespace {

// The pixels of a one-pixel line from its start point up to, not including, its end point.
QPolygon LinePixels(const CPoint& from, const CPoint& to)
{
    QPolygon pixels;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // The error term decides after each pixel whether to step in x, in y or in both. From (0,0) to
    // (4,2) this gives (0,0), (1,1), (2,1) and (3,2). Equal end points give no pixels at all.
    int error = dx + dy;
    for (int x = from.x, y = from.y; x != to.x || y != to.y;) {
        pixels << QPoint(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    return pixels;
}

} // namespace

void CPainterDC::DrawLine(const CPoint& from, const CPoint& to)
{
    const CPen& pen = GetCurrentPen();
    Paint([&](QPainter& painter) {
        painter.setPen(PenFor(pen));
        // Wide lines run through pixel centres, hence the half-pixel offsets. A thin solid line on
        // a device with pixels is set point by point, which leaves out its end point exactly.
        // Dashed or dotted thin lines, and thin lines on a device without pixels, are left to Qt.
        if (pen.GetWidth() > 1)
            painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
        else if (pen.GetStyle() == PS_SOLID && SourceImage() != nullptr)
            painter.drawPoints(LinePixels(from, to));
        else
            painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    });
}

void CPainterDC::DrawTextAt(QPainter& painter, const CString& text, double x, double baseline, int underline)
{
    const TResolvedFont& font = Font();
    const QString drawn = TextForFont(text, font);
    // The background covers the full line height from the ascent above the baseline to the descent
    // below it, and must be filled before the text is drawn over it.
    if (GetBkMode() == OPAQUE)
        painter.fillRect(QRectF(x, baseline - font.ascent, TextWidth(text), font.ascent + font.descent), Color(GetBkColor()));
    painter.setFont(font.font);
    painter.setPen(Color(GetTextColor()));
    painter.drawText(QPointF(x, baseline), drawn);
    // The underline is an index into the converted text; a negative one, or one past the end,
    // draws no underline.
    if (underline >= 0 && underline < drawn.size()) {
        // The text before the marked character is measured on the painter's own device, so that
        // the one-unit line, placed one unit below the baseline, starts where that character was
        // drawn.
        const QFontMetricsF metrics(font.font, painter.device());
        const double left = metrics.horizontalAdvance(drawn.left(underline));
        painter.fillRect(QRectF(x + left, baseline + 1, metrics.horizontalAdvance(drawn.mid(underline, 1)), 1), Color(GetTextColor()));
    }
}

void CPainterDC::DrawTextLine(const CString& line, int underline, const CPoint& topLeft, const CRect* clip)
{
    // An empty line shows nothing, and a page's content should not grow by it.
    if (line.IsEmpty())
        return;
    Paint([&](QPainter& painter) {
        // Intersecting keeps the device's clip region in force; replacing it would let the text
        // draw outside that region.
        if (clip != nullptr)
            painter.setClipRect(ToQRect(*clip), Qt::IntersectClip);
        // Qt places text by its baseline, so the ascent is added to the top edge.
        DrawTextAt(painter, line, topLeft.x, topLeft.y + Font().ascent, underline);
    });
}

BOOL CPainterDC::TextOut(int x, int y, const CString& text)
{
    if (text.IsEmpty())
        return TRUE;
    const TResolvedFont& font = Font();
    const int width = GetTextExtent(text).cx;
    const UINT align = GetTextAlign();
    // The centre flag contains the bit of the right flag, so it is compared whole and tested
    // first; the baseline and bottom flags below work the same way. A centred text 41 wide starts
    // at -20, a right-aligned one at -41.
    const int dx = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) ? -width : 0;
    const int baseline = (align & TA_BASELINE) == TA_BASELINE ? 0 : (align & TA_BOTTOM) ? -font.descent : font.ascent;
    Paint([&](QPainter& painter) {
        // Moving to the reference point before turning makes the text rotate about that point, and
        // the alignment offsets then apply along the turned baseline. Qt turns clockwise for
        // positive angles, so the escapement is negated.
        painter.translate(x, y);
        painter.rotate(-font.escapementDegrees);
        DrawTextAt(painter, text, dx, baseline, -1);
    });
    return TRUE;
}

BOOL CPainterDC::Rectangle(const CRect& given)
{
    // Reversed corners are swapped first, so only a rectangle of no width or no height is refused.
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty())
        return FALSE;
    const CPen& pen = GetCurrentPen();
    Paint([&](QPainter& painter) {
        const QBrush brush = BrushFor(GetCurrentBrush(), GetBkMode(), GetBkColor());
        if (pen.GetStyle() == PS_NULL) {
            // Without a pen the platform fills one pixel less to the right and bottom.
            painter.fillRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), brush);
            return;
        }
        // The interior is filled over the whole rectangle first, and the outline then covers its
        // edge.
        painter.fillRect(ToQRect(rect), brush);
        painter.setPen(PenFor(pen));
        painter.setBrush(Qt::NoBrush);
        const int width = pen.GetWidth();
        // A thin outline in Qt reaches one pixel past the given width and height. For a rectangle
        // from 0 to 10 a width of 9 marks columns 0 to 9, which keeps the right and bottom edges
        // exclusive.
        if (width <= 1) {
            painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
        } else if (pen.GetStyle() == PS_INSIDEFRAME) {
            // Moving the outline in by half the pen width keeps the whole stroke inside. With a
            // rectangle from 0 to 10 and a pen of 4, the line runs from 2 to 8 and the ink covers
            // 0 to 10.
            const double half = width / 2.0;
            painter.drawRect(QRectF(rect.left + half, rect.top + half, rect.Width() - width, rect.Height() - width));
        } else {
            // Other wide pens are centred on the edge pixels, so their stroke extends past the
            // rectangle on the outside.
            painter.drawRect(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1));
        }
    });
    return TRUE;
}

BOOL CPainterDC::Ellipse(const CRect& given)
{
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty())
        return FALSE;
    Paint([&](QPainter& painter) {
        painter.setPen(PenFor(GetCurrentPen()));
        painter.setBrush(BrushFor(GetCurrentBrush(), GetBkMode(), GetBkColor()));
        // One less in each direction keeps the outline within the exclusive right and bottom
        // edges, as in Rectangle.
        painter.drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    });
    return TRUE;
}

BOOL CPainterDC::RoundRect(const CRect& given, const CPoint& corner)
{
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty())
        return FALSE;
    Paint([&](QPainter& painter) {
        painter.setPen(PenFor(GetCurrentPen()));
        painter.setBrush(BrushFor(GetCurrentBrush(), GetBkMode(), GetBkColor()));
        // The corner gives the full width and height of the rounding ellipse, while Qt wants
        // radii: a corner of 10 by 6 becomes 5 and 3.
        painter.drawRoundedRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), corner.x / 2.0, corner.y / 2.0);
    });
    return TRUE;
}

namespace {

// The ellipse's own (parametric) angle in degrees, counter-clockwise from 3 o'clock, of the
// point where the ray from its centre through the given point meets it.
double EllipseAngleDegrees(const QRectF& ellipse, const CPoint& through)
{
    // Device y grows downwards, so the y difference is reversed to make angles grow
    // counter-clockwise.
    const double rayAngle = std::atan2(ellipse.center().y() - through.y, through.x - ellipse.center().x());
    // Qt measures arc angles on the ellipse as if it were a stretched circle, so the ray's angle
    // is corrected by the ratio of the axes. On an ellipse 200 wide and 100 high, a ray at 45
    // degrees becomes about 63.4.
    const double angle = std::atan2(ellipse.width() * std::sin(rayAngle), ellipse.height() * std::cos(rayAngle));
    return angle * 180.0 / std::numbers::pi;
}

} // namespace

BOOL CPainterDC::Arc(const CRect& given, const CPoint& start, const CPoint& end)
{
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty())
        return FALSE;
    const QRectF ellipse(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
    const double from = EllipseAngleDegrees(ellipse, start);
    double span = EllipseAngleDegrees(ellipse, end) - from;
    // The arc runs counter-clockwise from start to end, so the span must be positive: from 170 to
    // -170 is -340, which becomes 20. Equal angles give 360, the whole ellipse.
    while (span <= 0.0)
        span += 360.0;
    QPainterPath path;
    // The path has to begin on the arc itself, because arcTo would otherwise join the path's
    // current position to it with a straight line.
    path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, span);
    Paint([&](QPainter& painter) {
        painter.setPen(PenFor(GetCurrentPen()));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    });
    return TRUE;
}

BOOL CPainterDC::Polygon(const CPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    Paint([&](QPainter& painter) {
        painter.setPen(PenFor(GetCurrentPen()));
        painter.setBrush(BrushFor(GetCurrentBrush(), GetBkMode(), GetBkColor()));
        // The figure is closed by Qt from the last point to the first, and the fill mode decides
        // whether overlapping parts are filled.
        painter.drawPolygon(polygon, GetPolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    });
    return TRUE;
}

BOOL CPainterDC::Polyline(const CPoint* points, int count)
{
    if (points == nullptr || count < 2)
        return FALSE;
    // Each segment is a separate DrawLine. With a thin solid pen on an image a segment leaves out
    // its end, so a joint is set once, by the next segment, and the last point stays unpainted.
    for (int i = 1; i < count; ++i)
        DrawLine(points[i - 1], points[i]);
    return TRUE;
}

void CPainterDC::FillRect(const CRect& given, const CBrush* brush)
{
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty() || brush == nullptr)
        return;
    // A hatched brush takes its gaps from the current background mode and colour, even though no
    // text is involved.
    Paint([&](QPainter& painter) { painter.fillRect(ToQRect(rect), BrushFor(*brush, GetBkMode(), GetBkColor())); });
}

void CPainterDC::FillSolidRect(const CRect& given, COLORREF color)
{
    const CRect rect = Normalized(given);
    if (rect.IsRectEmpty())
        return;
    Paint([&](QPainter& painter) { painter.fillRect(ToQRect(rect), Color(color)); });
}

void CPainterDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left edges stop one pixel short, so the top-right and bottom-left corners belong
    // to the second colour. For a rectangle from 0 to 10 the top line covers columns 0 to 8 and
    // the right line is column 9.
    FillSolidRect(CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
    FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
}

void CPainterDC::DrawFocusRect(const CRect& given)
{
    // The pixels are changed in place instead of through Paint, because each new value depends on
    // the old one. A device without pixels, or one that is printing, shows no focus rectangle.
    auto* image = const_cast<QImage*>(SourceImage());
    const CRect rect = Normalized(given);
    if (image == nullptr || IsPrinting() || rect.IsRectEmpty())
        return;
    const CPoint origin = GetViewportOrg();
    const auto invert = [&](int x, int y) {
        // No painter translates here, so the viewport origin is added by hand.
        const int px = x + origin.x;
        const int py = y + origin.y;
        // Every second pixel is inverted, giving a dotted line. The mask leaves alpha alone, and
        // on opaque pixels a second call with the same rectangle and origin restores the picture.
        if ((x + y) % 2 == 0 && image->rect().contains(px, py))
            image->setPixel(px, py, image->pixel(px, py) ^ 0x00FFFFFFU);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        invert(x, rect.top);
        // In a rectangle one pixel high the top and bottom rows are the same, and inverting a
        // pixel twice would undo it. The column test below guards a width of one likewise.
        if (rect.bottom - 1 != rect.top)
            invert(x, rect.bottom - 1);
    }
    // The corners were already inverted with the rows, so the columns leave out the first and last
    // row.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        invert(rect.left, y);
        if (rect.right - 1 != rect.left)
            invert(rect.right - 1, y);
    }
}

BOOL CPainterDC::FillRgn(const CRgn* region, const CBrush* brush)
{
    if (region == nullptr || brush == nullptr)
        return FALSE;
    Paint([&](QPainter& painter) { painter.fillPath(RegionPath(*region), BrushFor(*brush, GetBkMode(), GetBkColor())); });
    return TRUE;
}

BOOL CPainterDC::FrameRgn(const CRgn* region, const CBrush* brush, int width, int height)
{
    if (region == nullptr || brush == nullptr || width <= 0 || height <= 0)
        return FALSE;
    // The frame is worked out once, before painting, in the region's own coordinates; the painter
    // then moves it by the viewport origin.
    const QRegion frame = FrameArea(*region, width, height);
    Paint([&](QPainter& painter) {
        // The parts of a region do not overlap, so no pixel is painted twice, and a hatch runs on
        // across them because the tiles share one origin.
        for (const QRect& part : frame)
            painter.fillRect(part, BrushFor(*brush, GetBkMode(), GetBkColor()));
    });
    return TRUE;
}

namespace {

// The part of the rectangle (logical) that the painter's device holds; the whole of it when
// the painter scales or turns.
QRect LandingOnDevice(const QPainter& painter, const QRect& rect)
{
    const QTransform& transform = painter.transform();
    // With a scale or a rotation the device's edges no longer map to a simple shifted rectangle,
    // so nothing is cut.
    if (transform.type() > QTransform::TxTranslate)
        return rect;
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    // The device's area is shifted back into logical coordinates. With an 800 x 600 device and a
    // translation of -1000 in y, it covers rows 1000 to 1599, and only those rows of a taller
    // rectangle remain.
    return rect & device.translated(-static_cast<int>(transform.dx()), -static_cast<int>(transform.dy()));
}

} // namespace

BOOL CPainterDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, DWORD rop)
{
    const auto* painterSource = dynamic_cast<const CPainterDC*>(source);
    const QImage* image = painterSource != nullptr ? painterSource->SourceImage() : nullptr;
    // Only a plain copy from a device of this family that has pixels is supported; other requests
    // report FALSE and draw nothing.
    if (image == nullptr || rop != SRCCOPY || width <= 0 || height <= 0)
        return FALSE;
    const CPoint sourceOrigin = source->GetViewportOrg();
    Paint([&](QPainter& painter) {
        // Only what lands on the device is copied: a picture as large as its scroll extent goes
        // to a window no larger than the screen. The copy lets a device copy from itself.
        const QRect destination = LandingOnDevice(painter, QRect(x, y, width, height));
        if (destination.isEmpty())
            return;
        // What was cut from the destination's left and top is skipped in the source too. If the
        // first visible row is 1000 below y, copying starts 1000 rows below ySource, plus the
        // source's viewport origin.
        const QImage part = image->copy(xSource + sourceOrigin.x + destination.x() - x,
                                        ySource + sourceOrigin.y + destination.y() - y, destination.width(), destination.height());
        // On an image the copied pixels replace the old ones, alpha included. A device without
        // pixels keeps the painter's normal blending.
        if (SourceImage() != nullptr)
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(destination.topLeft(), part);
    });
    return TRUE;
}

BOOL CPainterDC::TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSource, int ySource, COLORREF transparent)
{
    const auto* painterSource = dynamic_cast<const CPainterDC*>(source);
    const QImage* image = painterSource != nullptr ? painterSource->SourceImage() : nullptr;
    if (image == nullptr || width <= 0 || height <= 0)
        return FALSE;
    const CPoint sourceOrigin = source->GetViewportOrg();
    // The source area is copied out in full before painting starts, so source and destination may
    // be the same device. The picture is then blended normally, which lets the old pixels show
    // where it is transparent.
    const QImage part = WithTransparentColor(image->copy(xSource + sourceOrigin.x, ySource + sourceOrigin.y, width, height), transparent);
    Paint([&](QPainter& painter) { painter.drawImage(QPoint(x, y), part); });
    return TRUE;
}

BOOL CPainterDC::DrawImage(const CImageList& images, int image, const CPoint& point, UINT style)
{
    const QImage& strip = StripImage(images);
    const CSize size = images.GetImageSize();
    // The pictures stand side by side in one strip, and the requested one must fit in completely.
    // With pictures 16 wide in a strip of 48, indexes 0 to 2 pass and 3 is refused, as it would
    // need 64.
    if (strip.isNull() || image < 0 || size.cx <= 0 || (image + 1) * size.cx > strip.width())
        return FALSE;
    QImage part = strip.copy(image * size.cx, 0, size.cx, size.cy);
    if (style & ILD_DISABLED)
        part = Greyed(part);
    Paint([&](QPainter& painter) {
        // Without the transparent style the cell is first filled with the device's background
        // colour, which then shows through the clear parts of the picture.
        if (!(style & ILD_TRANSPARENT))
            painter.fillRect(QRect(point.x, point.y, size.cx, size.cy), Color(GetBkColor()));
        // The opacity is set after that fill, so only the greyed picture is faded and not its
        // background.
        if (style & ILD_DISABLED)
            painter.setOpacity(0.5);
        painter.drawImage(QPoint(point.x, point.y), part);
    });
    return TRUE;
}

BOOL CPainterDC::DrawBitmap(const CBitmap& bitmap, const CRect& given)
{
    const CRect rect = Normalized(given);
    if (bitmap.IsEmpty() || rect.IsRectEmpty())
        return FALSE;
    const QImage image = BitmapImage(*bitmap.Pixels());
    if (image.isNull())
        return FALSE;
    Paint([&](QPainter& painter) {
        // The bitmap is stretched to the rectangle, whatever its own proportions; smoothing
        // applies to this painter only, which lasts for one Paint.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(ToQRect(rect), image);
    });
    return TRUE;
}
