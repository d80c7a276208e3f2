#include "graphics/dxf/WallDxfExport.h"

#include "graphics/dxf/DxfExportFile.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kOutlineLayer = "Outline";
constexpr const char* kDimensionsLayer = "Dimensions";
constexpr const char* kRebarLayer = "Rebar";
constexpr const char* kContinuous = "Continuous";
constexpr const char* kTextStyle = "Style1";
constexpr const char* kDimensionStyle = "DIM1";
constexpr const char* kArrowBlock = "ClosedFilled";
constexpr int kDimensionColor = 5;
// How far the dimension lines stand off the wall, in inches whatever the wall's size.
constexpr double kDimensionOffset = 12.0;
constexpr double kOuterDimensionOffset = 24.0;

// The measures of the cross-section, read once.
struct TWallMeasures {
    explicit TWallMeasures(const CRetWall& wall)
        : T(wall.m_FootingThickness), toe(wall.m_ToeLength), heel(wall.m_HeelLength), W(wall.GetFootingWidth()),
          H(wall.GetTotalHeight()), eToe(wall.GetStemTaperAtToe()), eHeel(wall.GetStemTaperAtHeel()),
          K(wall.GetEffectiveKeyDepth()), kx(wall.GetKeyLocation()), kw(wall.m_KeyWidth),
          top(wall.GetEffectiveStemTopThickness())
    {
    }

    double T;     // footing thickness
    double toe;   // toe length
    double heel;  // heel length
    double W;     // footing width
    double H;     // total height
    double eToe;  // extra stem thickness at the toe side of the base
    double eHeel; // and at the heel side
    double K;     // key depth, 0 without a key
    double kx;    // the key's toe-side edge
    double kw;    // key width
    double top;   // stem top thickness
    // Texts and arrows grow with the wall.
    double S = H + K;
    double textHeight = S / 80.0;
    double arrowSize = S / 50.0;
};

CString BarLabel(const char* part, int barSize, double spacing)
{
    CString label;
    label.Format("%s:  %s @ %s", part, GetRebarSize(barSize).GetName(),
                 static_cast<const char*>(FormatTzqQuantity(TQ_BAR_SPACING, spacing)));
    return label;
}

TArrayRealPoints LineSet(const CGraphicsEntityProvider& provider, int id)
{
    TArrayRealPoints ends;
    provider.GetLineSet(id, ends, ends.lineWidth);
    return ends;
}

// A text's width in the drawing's Arial at that height, a little more than its letters take.
double EstimatedTextWidth(const CString& text, double height)
{
    constexpr double kWidthPerCharacter = 0.6;
    return kWidthPerCharacter * height * text.GetLength();
}

// The point of the segments, taken two points at a time, nearest to the point.
CRealPoint NearestOnSegments(const TArrayRealPoints& ends, const CRealPoint& to)
{
    CRealPoint nearest = ends[0];
    double least = std::numeric_limits<double>::infinity();
    for (INT_PTR i = 0; i + 1 < ends.GetSize(); i += 2) {
        const CRealPoint& a = ends[i];
        const CRealPoint& b = ends[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = dx * dx + dy * dy;
        const double t = length > 0.0 ? std::clamp(((to.x - a.x) * dx + (to.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
        const CRealPoint at(a.x + t * dx, a.y + t * dy);
        const double distance = std::hypot(at.x - to.x, at.y - to.y);
        if (distance < least) {
            least = distance;
            nearest = at;
        }
    }
    return nearest;
}

// Writes the drawing. Every call is made whatever the ones before it answered; the drawing
// is whole when all of them succeeded.
class CWallDrawingWriter {
public:
    CWallDrawingWriter(CDxfExportFile& file, const CRetWall& wall) : m_file(file), m_wall(wall), m_measures(wall) {}

    bool Write()
    {
        Do(m_file.BeginSection(DXF_SECTION_HEADER));
        Do(m_file.EndSection());
        WriteTables();
        Do(m_file.BeginSection(DXF_SECTION_ENTITIES));
        Do(m_file.SelectLayer(kOutlineLayer, nullptr));
        WriteOutline();
        if (m_wall.IsMultiSection())
            WriteStemSections();
        Do(m_file.SelectLayer(kRebarLayer, nullptr));
        WriteBars();
        WriteBarDots();
        Do(m_file.SelectLayer(kDimensionsLayer, nullptr));
        Do(m_file.SelectDimensionStyle(kDimensionStyle));
        WriteDimensions();
        Do(m_file.EndSection());
        return m_succeeded;
    }

private:
    void Do(int result) { m_succeeded = result != 0 && m_succeeded; }

    void WriteTables()
    {
        Do(m_file.BeginSection(DXF_SECTION_TABLES));
        Do(m_file.BeginTable(DXF_TABLE_LTYPE));
        DxfLineTypeRecord continuous;
        continuous.name = kContinuous;
        continuous.description = "Solid line";
        Do(m_file.AddLineType(&continuous));
        DxfLineTypeRecord dashDot;
        dashDot.name = "DASHDOT2";
        dashDot.description = "Dash dot (.5x) _._._._._._._._._._._._._._._.";
        dashDot.elementCount = 4;
        dashDot.elements = {0.25, -0.125, 0.0, -0.125};
        dashDot.patternLength = 0.5;
        Do(m_file.AddLineType(&dashDot));
        Do(m_file.EndTable());

        Do(m_file.BeginTable(DXF_TABLE_LAYER));
        Do(m_file.AddLayer(kOutlineLayer, 7, kContinuous));
        Do(m_file.AddLayer(kDimensionsLayer, 4, kContinuous));
        Do(m_file.AddLayer(kRebarLayer, 3, kContinuous));
        Do(m_file.EndTable());

        Do(m_file.BeginTable(DXF_TABLE_STYLE));
        DxfTextStyleRecord style;
        style.name = kTextStyle;
        style.fontFile = "ARIAL.TTF";
        style.widthFactor = 1.0;
        style.lastHeight = 1.0;
        Do(m_file.AddTextStyle(&style));
        Do(m_file.EndTable());

        Do(m_file.BeginTable(DXF_TABLE_DIMSTYLE));
        DxfDimensionStyleRecord dimensions;
        dimensions.name = kDimensionStyle;
        dimensions.dimensionLineColor = kDimensionColor;
        dimensions.extensionLineColor = kDimensionColor;
        dimensions.extension = 0.18;
        dimensions.extensionOffset = 0.0625;
        dimensions.firstArrowBlock = kArrowBlock;
        dimensions.secondArrowBlock = kArrowBlock;
        dimensions.arrowSize = m_measures.arrowSize;
        dimensions.textStyle = kTextStyle;
        dimensions.textColor = kDimensionColor;
        dimensions.textHeight = m_measures.textHeight;
        dimensions.textPlacement = DXF_TEXT_ABOVE_LINE;
        dimensions.textGap = m_measures.textHeight / 2.0;
        Do(m_file.AddDimensionStyle(&dimensions));
        Do(m_file.EndTable());
        Do(m_file.EndSection());
    }

    void Line(double x1, double y1, double x2, double y2) { Do(m_file.WriteLine(x1, y1, x2, y2)); }

    // Round the section from the toe end: up, along the top of footing and stem, down the heel
    // end and back along the bottom and the key.
    void WriteOutline()
    {
        const TWallMeasures& m = m_measures;
        Line(0.0, 0.0, 0.0, m.T);
        if (m_wall.IsMultiSection()) {
            Line(0.0, m.T, m.W, m.T);
        } else {
            const double heelFace = m.W - m.heel;
            Line(0.0, m.T, m.toe, m.T);
            Line(m.toe, m.T, m.toe + m.eToe, m.H);
            Line(m.toe + m.eToe, m.H, heelFace - m.eHeel, m.H);
            Line(heelFace - m.eHeel, m.H, heelFace, m.T);
            Line(heelFace, m.T, m.W, m.T);
        }
        Line(m.W, m.T, m.W, 0.0);
        if (m_wall.m_HasKey) {
            const double right = m.kx + m.kw;
            Line(m.W, 0.0, right, 0.0);
            Line(right, 0.0, right, -m.K);
            Line(right, -m.K, m.kx, -m.K);
            Line(m.kx, -m.K, m.kx, 0.0);
            Line(m.kx, 0.0, 0.0, 0.0);
        } else {
            Line(m.W, 0.0, 0.0, 0.0);
        }
    }

    // One rectangle per section, stacked from the footing top against the toe-side face.
    void WriteStemSections()
    {
        double top = m_measures.T;
        for (int i = 0; i < m_wall.GetStemSectionCount(); ++i) {
            const CStemPiece* section = m_wall.GetStemPiece(i);
            if (section == nullptr)
                continue;
            Do(m_file.SelectLayer(kOutlineLayer, nullptr));
            top += section->m_Height;
            const double bottom = top - section->m_Height;
            const double left = m_measures.toe;
            const double right = left + section->GetEffectiveThickness();
            Line(left, bottom, left, top);
            Line(left, top, right, top);
            Line(right, top, right, bottom);
            Line(right, bottom, left, bottom);
        }
    }

    // Where a bar group's label goes: beside the stem on the heel's side, or on the toe's side,
    // its baseline no lower than wished.
    struct TBarGroup {
        CString label;
        TArrayRealPoints ends;
        bool heelSide;
        double wishedY;
    };

    void WriteBars()
    {
        std::vector<TBarGroup> groups;
        const auto add = [&](const CString& label, TArrayRealPoints ends, bool heelSide, bool atTop) {
            if (ends.GetSize() < 2)
                return;
            double top = ends[0].y;
            for (INT_PTR i = 1; i < ends.GetSize(); ++i)
                top = std::max(top, ends[i].y);
            // A stem's bars are labelled near their top, the footing's over the footing.
            const double wished = atTop ? top - 2.0 * m_measures.textHeight : m_measures.T + m_measures.textHeight;
            groups.push_back({label, std::move(ends), heelSide, wished});
        };
        if (m_wall.IsMultiSection()) {
            for (int i = 0; i < m_wall.GetStemSectionCount(); ++i) {
                const CStemPiece* section = m_wall.GetStemPiece(i);
                if (section != nullptr)
                    add(BarLabel("Stem", section->m_BarSize, section->m_BarSpacing),
                        LineSet(*section, CStemPiece::ENTITY_BARS), true, true);
            }
        } else {
            CString main = BarLabel("Stem", m_wall.m_VerticalBarSize, m_wall.m_VerticalBarSpacing);
            if (m_wall.m_CutOffAlternateBars)
                main.AppendFormat(" at base, with alternates cut off at %s",
                                  static_cast<const char*>(FormatTzqQuantity(TQ_BAR_LENGTH, m_wall.m_CutoffLength)));
            add(main, LineSet(m_wall, CRetWall::ENTITY_MAIN_BARS), true, true);
            add(BarLabel("Stem", m_wall.m_SecondLayerBarSize, m_wall.m_SecondLayerBarSpacing),
                LineSet(m_wall, CRetWall::ENTITY_SECOND_CURTAIN_BARS), false, true);
        }
        CString toe;
        toe.Format("Toe:  %s @ %s", m_wall.GetEffectiveToeBar().GetName(),
                   static_cast<const char*>(FormatTzqQuantity(TQ_BAR_SPACING, m_wall.GetEffectiveToeBarSpacing())));
        add(toe, LineSet(m_wall, CRetWall::ENTITY_TOE_BARS), false, false);
        add(BarLabel("Heel", m_wall.m_HeelBarSize, m_wall.m_HeelBarSpacing), LineSet(m_wall, CRetWall::ENTITY_HEEL_BARS),
            true, false);
        const std::vector<double> baselines = StackedBaselines(groups);
        for (std::size_t i = 0; i < groups.size(); ++i)
            WriteBarGroup(groups[i], baselines[i]);
    }

    // Each side's labels from the lowest up, each at least 1.8 text heights over the one under
    // it and over the footing's top.
    std::vector<double> StackedBaselines(const std::vector<TBarGroup>& groups) const
    {
        const double h = m_measures.textHeight;
        std::vector<std::size_t> order(groups.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return groups[a].wishedY < groups[b].wishedY; });
        std::vector<double> baselines(groups.size());
        double lowest[2] = {m_measures.T + h, m_measures.T + h};
        for (const std::size_t i : order) {
            double& next = lowest[groups[i].heelSide ? 1 : 0];
            baselines[i] = std::max(groups[i].wishedY, next);
            next = baselines[i] + 1.8 * h;
        }
        return baselines;
    }

    // The stem's faces at their furthest out, over the footing: a tapered stem narrows upward,
    // and a stem of sections stands on the toe-side face.
    double StemToeSide() const { return m_measures.toe; }
    double StemHeelSide() const
    {
        if (!m_wall.IsMultiSection())
            return m_measures.W - m_measures.heel;
        double right = m_measures.toe;
        for (int i = 0; i < m_wall.GetStemSectionCount(); ++i)
            if (const CStemPiece* section = m_wall.GetStemPiece(i))
                right = std::max(right, m_measures.toe + section->GetEffectiveThickness());
        return right;
    }

    // The segments two points at a time (an unpaired last point is no segment); then the
    // label, over the footing and clear of the stem on its side, and its leader from the bars
    // to the label's near end, half a text height up.
    void WriteBarGroup(const TBarGroup& group, double baseline)
    {
        const TArrayRealPoints& ends = group.ends;
        for (INT_PTR i = 0; i + 1 < ends.GetSize(); i += 2)
            Line(ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y);
        const double h = m_measures.textHeight;
        const double width = EstimatedTextWidth(group.label, h);
        const double x = group.heelSide ? StemHeelSide() + h : StemToeSide() - h - width;
        const CRealPoint attach(group.heelSide ? x - h / 2.0 : x + width + h / 2.0, baseline + h / 2.0);
        const CRealPoint onBar = NearestOnSegments(ends, attach);
        Line(onBar.x, onBar.y, attach.x, attach.y);
        Do(m_file.WriteText(group.label, x, baseline, h, 0.0, 0.0, nullptr));
    }

    void WriteBarDots()
    {
        for (int id : {CRetWall::ENTITY_HORIZONTAL_BAR_DOTS, CRetWall::ENTITY_SECOND_HORIZONTAL_BAR_DOTS,
                       CRetWall::ENTITY_TRANSVERSE_BAR_DOTS}) {
            TArrayRealPoints dots;
            double diameter = 0.0;
            m_wall.GetPointSet(id, dots, diameter);
            for (INT_PTR i = 0; i < dots.GetSize(); ++i)
                Do(m_file.WriteCircle(dots[i].x, dots[i].y, diameter * 0.5));
        }
    }

    void WriteDimensions()
    {
        const TWallMeasures& m = m_measures;
        const double stemTopToe = m.toe + m.eToe;
        struct TDimension {
            double x1, y1, x2, y2, x3, y3, angle;
            ETTzqQuantity quantity;
            double value;
        };
        const TDimension dimensions[] = {
            {0.0, 0.0, 0.0, m.T, -kDimensionOffset, m.T, 90.0, TQ_WALL_FOOTING_THICKNESS, m.T},
            {0.0, m.T, stemTopToe, m.H, -kDimensionOffset, m.H, 90.0, TQ_WALL_HEIGHT, m.H - m.T},
            {stemTopToe, m.H, stemTopToe + m.top, m.H, m.toe, m.H + kDimensionOffset, 0.0, TQ_WALL_FOOTING_THICKNESS,
             m.top},
            {0.0, 0.0, m.toe, m.T, m.toe, -m.K - kDimensionOffset, 0.0, TQ_FOOTING_WIDTH, m.toe},
            {m.W - m.heel, m.T, m.W, 0.0, m.W, -m.K - kDimensionOffset, 0.0, TQ_FOOTING_WIDTH, m.heel},
            {0.0, 0.0, m.W, 0.0, m.W, -m.K - kOuterDimensionOffset, 0.0, TQ_FOOTING_WIDTH, m.W},
        };
        for (const TDimension& d : dimensions)
            Do(m_file.WriteLinearDimension(d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.angle,
                                           FormatTzqQuantity(d.quantity, d.value)));
    }

    CDxfExportFile& m_file;
    const CRetWall& m_wall;
    const TWallMeasures m_measures;
    bool m_succeeded = true;
};

// A file at the path is replaced only when it is a file the user may write.
bool MayReplace(const fs::path& target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!fs::exists(status))
        return true;
    constexpr fs::perms kWritable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return fs::is_regular_file(status) && (status.permissions() & kWritable) != fs::perms::none &&
           access(target.c_str(), W_OK) == 0;
}

// A new, empty file beside the target, with the permissions a new file gets.
std::optional<fs::path> MakeTemporaryBeside(const fs::path& target)
{
    const std::string stem = target.string() + "." + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = stem + std::to_string(attempt) + ".tmp";
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            close(fd);
            return candidate;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// Takes the place of the target, keeping the permissions of a file that was there.
bool PutInPlace(const fs::path& temporary, const fs::path& target)
{
    std::error_code error;
    const fs::file_status existing = fs::status(target, error);
    if (fs::exists(existing))
        fs::permissions(temporary, existing.permissions(), error);
    fs::rename(temporary, target, error);
    return !error;
}

bool HasExtension(const CString& name)
{
    return name.Find('.', name.ReverseFind('/') + 1) >= 0;
}

} // namespace

EWallDxfExportResult ExportWallDxf(const CRetWall& wall, const CString& path)
{
    const fs::path target(Windows1252ToUtf8(path.str()));
    if (!MayReplace(target))
        return EWallDxfExportResult::openFailed;
    const std::optional<fs::path> temporary = MakeTemporaryBeside(target);
    if (!temporary)
        return EWallDxfExportResult::openFailed;
    bool opened = false;
    bool written = false;
    {
        CDxfExportFile file;
        opened = file.Open(temporary->c_str()) != 0;
        if (opened) {
            written = CWallDrawingWriter(file, wall).Write();
            written = file.Close() != 0 && written;
        }
    }
    if (written && PutInPlace(*temporary, target))
        return EWallDxfExportResult::succeeded;
    std::error_code ignored;
    fs::remove(*temporary, ignored);
    return opened ? EWallDxfExportResult::writeFailed : EWallDxfExportResult::openFailed;
}

EWallDxfExportResult CreateWallDxfFile(const CRetWall& wall, const CString& chosenName, CUserInterface& ui)
{
    const CString path = HasExtension(chosenName) ? chosenName : chosenName + ".dxf";
    const EWallDxfExportResult result = ExportWallDxf(wall, path);
    switch (result) {
    case EWallDxfExportResult::succeeded:
        ui.MessageBox("Successfully created DXF file.", GetApplicationName(), MB_OK | MB_ICONINFORMATION);
        break;
    case EWallDxfExportResult::openFailed:
        ui.MessageBox("DXF file creation failed.  Make sure the specified file name is not in use.",
                      GetApplicationName(), MB_OK | MB_ICONERROR);
        break;
    case EWallDxfExportResult::writeFailed:
        ui.MessageBox("DXF file creation failed.", GetApplicationName(), MB_OK | MB_ICONERROR);
        break;
    }
    return result;
}
