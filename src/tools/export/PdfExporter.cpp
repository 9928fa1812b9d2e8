#include "tools/export/PdfExporter.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/Errors.h"
#include "platform/graphics/PangoLayoutSetup.h"
#include "tools/export/ExportGlyphs.h"
#include "tools/export/ExportMeasurer.h"
#include "tools/export/ExportTexts.h"
#include "tools/export/ExportWidths.h"

namespace QuarnLib {

namespace {

using Platform::Font;
using Platform::FontWeight;

struct Rgb {
  double Red = 0, Green = 0, Blue = 0;
};

Rgb ToRgb(const ColorPicker::ColorComponents& color) {
  return {color.Value1 / 255.0, color.Value2 / 255.0, color.Value3 / 255.0};
}

cairo_status_t WriteToStream(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::ostream*>(closure);
  out->write(reinterpret_cast<const char*>(data), length);
  return *out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

double Units(int pango) { return static_cast<double>(pango) / PANGO_SCALE; }

// Draws one table over as many pages as it needs. A cell's text area is
// its measured column width, with the cell padding around it. A plain
// one-line cell text is drawn from the glyph table; any other text is laid
// out by its column's layout, reused for every row. The rows' borders are
// drawn as one grid when their page is full, so consecutive texts share one
// text object and each border line is drawn once.
class TableWriter {
 public:
  TableWriter(cairo_t* cr, Platform::Size page, std::vector<double> columnWidths, Rgb background, Rgb text)
      : cr_(cr),
        page_(page),
        widths_(std::move(columnWidths)),
        background_(background),
        text_(text),
        context_(Platform::NewMeasuringContext()),
        glyphs_(context_, Font::System(PdfExporter::FontSize)),
        cells_(widths_.size()) {
    // Everything is drawn inside the margins; a new page keeps the
    // translation, as it keeps the rest of the drawing state.
    cairo_translate(cr_, PdfExporter::Margin, PdfExporter::Margin);
    for (size_t i = 0; i < widths_.size(); ++i) {
      layouts_.push_back(NewLayout(Font::System(PdfExporter::FontSize), widths_[i]));
      headerLayouts_.push_back(NewLayout(Font::System(PdfExporter::FontSize, FontWeight::Bold), widths_[i]));
    }
    PangoLayout* probe = pango_layout_new(context_);
    Platform::SetLayoutFont(probe, Font::System(PdfExporter::FontSize));
    Platform::SetLayoutText(probe, "A");
    PangoRectangle logical;
    pango_layout_get_extents(probe, nullptr, &logical);
    lineHeight_ = Units(logical.height);
    baseline_ = Units(pango_layout_get_baseline(probe));
    g_object_unref(probe);
  }
  ~TableWriter() {
    for (auto* layout : layouts_) g_object_unref(layout);
    for (auto* layout : headerLayouts_) g_object_unref(layout);
    g_object_unref(context_);
  }
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  void Title(const std::string& title) {
    PangoLayout* layout = pango_layout_new(context_);
    Platform::SetLayoutFont(layout, Font::System(PdfExporter::TitleFontSize, FontWeight::Bold));
    Platform::SetLayoutText(layout, title);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_move_to(cr_, 0, 0);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
  }

  void Header(const std::vector<std::string>& captions) {
    int tallest = 0;
    for (size_t i = 0; i < captions.size(); ++i) tallest = std::max(tallest, SetLayout(headerLayouts_[i], captions[i]));
    headerHeight_ = RowHeight(tallest);
    y_ = PdfExporter::TableTop;
    DrawHeader();
  }

  // The row's cell texts, one per column; each stays unchanged until the
  // next call.
  void Row(const std::vector<std::string_view>& texts) {
    int tallest = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
      Cell& cell = cells_[i];
      cell.Text = texts[i];
      int width = 0;
      cell.Plain = glyphs_.Shape(cell.Text, cell.Glyphs, width) && width <= LayoutWidth(i);
      tallest = std::max(tallest, cell.Plain ? 0 : SetLayout(layouts_[i], cell.Text));
    }
    const double height = RowHeight(tallest);
    const double bottom = page_.Height - 2 * PdfExporter::Margin;
    if (y_ + height > bottom && rowsOnPage_ > 0) NewPage();
    double offset = 0;
    while (true) {
      double end = height;
      if (y_ + (height - offset) > bottom) end = SliceEnd(offset, bottom - y_);
      DrawCells(offset, end);
      y_ += end - offset;
      rowLines_.push_back(y_);
      ++rowsOnPage_;
      if (end >= height) return;
      offset = end;
      NewPage();
    }
  }

  // Draws the page's row borders and ends the page.
  void FinishPage() {
    DrawRowBorders();
    cairo_show_page(cr_);
  }

 private:
  struct Cell {
    std::string_view Text;
    // Drawn from the glyph table (one line) rather than the layout.
    bool Plain = false;
    std::vector<cairo_glyph_t> Glyphs;
  };

  PangoLayout* NewLayout(const Font& font, double width) {
    PangoLayout* layout = pango_layout_new(context_);
    Platform::SetLayoutFont(layout, font);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    return layout;
  }

  int LayoutWidth(size_t i) const { return static_cast<int>(widths_[i] * PANGO_SCALE); }

  // Sets the layout's text; gives its height in pango units.
  static int SetLayout(PangoLayout* layout, std::string_view text) {
    Platform::SetLayoutText(layout, text.empty() ? std::string_view("") : text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.height;
  }

  double RowHeight(int tallest) const {
    return std::max(Units(tallest), lineHeight_) + 2 * PdfExporter::CellPadding;
  }

  // Where a slice of a row that starts at `offset` and may be `room` tall
  // ends: after the last text line that fits whole, so no line is cut.
  double SliceEnd(double offset, double room) const {
    const double pad = PdfExporter::CellPadding;
    const double lines = std::floor((offset + room - pad) / lineHeight_);
    const double end = pad + lines * lineHeight_;
    // Always some progress, even where not one line fits.
    return end > offset ? end : offset + std::max(room, lineHeight_);
  }

  void NewPage() {
    FinishPage();
    y_ = PdfExporter::TableTop;
    DrawHeader();
  }

  void DrawHeader() {
    DrawHeaderCells();
    cairo_set_source_rgb(cr_, text_.Red, text_.Green, text_.Blue);
    double x = 0;
    for (size_t i = 0; i < headerLayouts_.size(); ++i) {
      DrawLayout(headerLayouts_[i], x, 0, headerHeight_);
      x += widths_[i] + 2 * PdfExporter::CellPadding;
    }
    y_ += headerHeight_;
    rowsOnPage_ = 0;
    rowLines_.assign(1, y_);
  }

  // The header cells, each filled and then outlined.
  void DrawHeaderCells() {
    cairo_set_line_width(cr_, LineWidth);
    double x = 0;
    for (double width : widths_) {
      width += 2 * PdfExporter::CellPadding;
      cairo_rectangle(cr_, x, y_, width, headerHeight_);
      cairo_set_source_rgb(cr_, background_.Red, background_.Green, background_.Blue);
      cairo_fill_preserve(cr_);
      cairo_set_source_rgb(cr_, 0, 0, 0);
      cairo_stroke(cr_);
      x += width;
    }
  }

  // The borders of the page's rows, drawn once as one grid: a line at each
  // column edge from the header down, and one under each row. Square caps
  // close the corners as the outline of each cell would.
  void DrawRowBorders() {
    if (rowLines_.size() < 2) return;
    double right = 0;
    for (double width : widths_) right += width + 2 * PdfExporter::CellPadding;
    cairo_new_path(cr_);
    double x = 0;
    for (size_t i = 0; i <= widths_.size(); ++i) {
      cairo_move_to(cr_, x, rowLines_.front());
      cairo_line_to(cr_, x, rowLines_.back());
      if (i < widths_.size()) x += widths_[i] + 2 * PdfExporter::CellPadding;
    }
    for (double y : rowLines_) {
      cairo_move_to(cr_, 0, y);
      cairo_line_to(cr_, right, y);
    }
    cairo_set_line_width(cr_, LineWidth);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_stroke(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  }

  // The text lines of the row's cells that lie wholly inside [from, to).
  void DrawCells(double from, double to) {
    const double pad = PdfExporter::CellPadding;
    cairo_set_source_rgb(cr_, 0, 0, 0);
    double x = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
      const Cell& cell = cells_[i];
      if (!cell.Plain) {
        DrawLayout(layouts_[i], x, from, to);
      } else if (!cell.Glyphs.empty() && pad >= from && pad + lineHeight_ <= to + 0.001) {
        // The origin goes through the current point, as a layout line's
        // does, so the glyphs land where pango would put them.
        double originX = 0, originY = 0;
        cairo_move_to(cr_, x + pad, y_ + pad + baseline_ - from);
        cairo_get_current_point(cr_, &originX, &originY);
        placed_.assign(cell.Glyphs.begin(), cell.Glyphs.end());
        for (auto& glyph : placed_) {
          glyph.x += originX;
          glyph.y = originY;
        }
        clusters_.resize(placed_.size(), cairo_text_cluster_t{1, 1});
        cairo_set_scaled_font(cr_, glyphs_.ScaledFont());
        cairo_show_text_glyphs(cr_, cell.Text.data(), static_cast<int>(cell.Text.size()), placed_.data(),
                               static_cast<int>(placed_.size()), clusters_.data(), static_cast<int>(placed_.size()),
                               cairo_text_cluster_flags_t{});
      }
      x += widths_[i] + 2 * pad;
    }
  }

  // The layout's lines that lie wholly inside [from, to) of the row at y_,
  // in the cell whose left edge is x.
  void DrawLayout(PangoLayout* layout, double x, double from, double to) {
    const double pad = PdfExporter::CellPadding;
    PangoLayoutIter* lines = pango_layout_get_iter(layout);
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(lines, nullptr, &logical);
      const double top = pad + Units(logical.y);
      if (top < from || top + Units(logical.height) > to + 0.001) continue;
      cairo_move_to(cr_, x + pad + Units(logical.x), y_ + pad + Units(pango_layout_iter_get_baseline(lines)) - from);
      pango_cairo_show_layout_line(cr_, pango_layout_iter_get_line_readonly(lines));
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
  }

  static constexpr double LineWidth = 0.5;

  cairo_t* cr_;
  Platform::Size page_;
  std::vector<double> widths_;
  Rgb background_;
  Rgb text_;
  PangoContext* context_;
  ExportGlyphs glyphs_;
  std::vector<Cell> cells_;
  std::vector<cairo_glyph_t> placed_;
  std::vector<cairo_text_cluster_t> clusters_;
  std::vector<PangoLayout*> layouts_;
  std::vector<PangoLayout*> headerLayouts_;
  // The tops and bottoms of the rows drawn on the page so far.
  std::vector<double> rowLines_;
  double headerHeight_ = 0;
  double lineHeight_ = 0;
  double baseline_ = 0;
  double y_ = 0;
  int rowsOnPage_ = 0;
};

}  // namespace

Platform::Size PdfExporter::PageSize(double paddedTotal) {
  const double needed = paddedTotal + 2 * Margin;
  if (needed <= PageWidth) return {PageWidth, PageHeight};
  if (needed <= PageHeight) return {needed, PageHeight};
  return {needed, PageWidth};  // landscape: the portrait width is the height
}

void PdfExporter::Write(const ExportSnapshot& source, std::ostream& out, const Platform::TextMeasurer& measurer) {
  const auto columns = ExportColumns::Select(source.Columns, source.ColumnNames);
  const Font cellFont = Font::System(FontSize);
  ExportWidths widths(columns, measurer, Font::System(FontSize, FontWeight::Bold));
  std::vector<std::string> scratch(columns.size());
  std::vector<std::string_view> texts(columns.size());
  auto rowTexts = [&](const ResultRow& row) -> const std::vector<std::string_view>& {
    for (size_t i = 0; i < columns.size(); ++i) texts[i] = ExportColumns::CellView(row, columns[i], scratch[i]);
    return texts;
  };
  for (const auto& row : source.Rows) {
    rowTexts(row);
    for (size_t i = 0; i < columns.size(); ++i) widths.Widen(i, texts[i], cellFont);
  }
  std::vector<double> columnWidths;
  double total = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    columnWidths.push_back(widths[i]);
    total += widths[i] + WidthPadding;
  }
  const Platform::Size page = PageSize(total);

  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(WriteToStream, &out, page.Width, page.Height);
  cairo_t* cr = cairo_create(surface);
  auto release = [&] {
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status;
  };
  try {
    TableWriter table(cr, page, std::move(columnWidths), ToRgb(source.HeaderBackground), ToRgb(source.HeaderText));
    table.Title(source.Title);
    std::vector<std::string> captions;
    for (const auto& column : columns) captions.push_back(column.Caption);
    table.Header(captions);
    for (const auto& row : source.Rows) table.Row(rowTexts(row));
    table.FinishPage();
  } catch (...) {
    release();
    throw;
  }
  if (release() != CAIRO_STATUS_SUCCESS || !out) throw Platform::Error(ExportTexts::PdfFailedText());
}

std::string PdfExporter::Export(const ExportSnapshot& source) {
  std::ostringstream out;
  Write(source, out, ExportMeasurer());
  return std::move(out).str();
}

}  // namespace QuarnLib
