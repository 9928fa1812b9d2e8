#include "tools/export/PdfExporter.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/Errors.h"
#include "platform/graphics/PangoLayoutSetup.h"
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

// Draws one table over as many pages as it needs. Each column has a layout
// of its own, reused for every row; a cell's text area is its measured
// column width, with the cell padding around it.
class TableWriter {
 public:
  TableWriter(cairo_t* cr, Platform::Size page, std::vector<double> columnWidths, Rgb background, Rgb text)
      : cr_(cr), page_(page), widths_(std::move(columnWidths)), background_(background), text_(text) {
    context_ = Platform::NewMeasuringContext();
    for (size_t i = 0; i < widths_.size(); ++i) {
      layouts_.push_back(pango_layout_new(context_));
      headerLayouts_.push_back(pango_layout_new(context_));
    }
    PangoLayout* probe = pango_layout_new(context_);
    Platform::SetLayoutFont(probe, Font::System(PdfExporter::FontSize));
    Platform::SetLayoutText(probe, "A");
    PangoRectangle logical;
    pango_layout_get_extents(probe, nullptr, &logical);
    lineHeight_ = Units(logical.height);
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
    headerHeight_ = SetRow(headerLayouts_, captions, Font::System(PdfExporter::FontSize, FontWeight::Bold));
    y_ = PdfExporter::TableTop;
    DrawHeader();
  }

  void Row(const std::vector<std::string>& texts) {
    const double height = SetRow(layouts_, texts, Font::System(PdfExporter::FontSize));
    const double bottom = page_.Height - PdfExporter::BottomMargin;
    if (y_ + height > bottom && rowsOnPage_ > 0) NewPage();
    double offset = 0;
    while (true) {
      double end = height;
      if (y_ + (height - offset) > bottom) end = SliceEnd(offset, bottom - y_);
      DrawRow(layouts_, offset, end, height, Rgb{}, nullptr);
      y_ += end - offset;
      ++rowsOnPage_;
      if (end >= height) return;
      offset = end;
      NewPage();
    }
  }

 private:
  // Sets every column's layout to its text; gives the row's height.
  double SetRow(const std::vector<PangoLayout*>& layouts, const std::vector<std::string>& texts, const Font& font) {
    int tallest = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
      PangoLayout* layout = layouts[i];
      Platform::SetLayoutFont(layout, font);
      Platform::SetLayoutText(layout, texts[i]);
      pango_layout_set_width(layout, static_cast<int>(widths_[i] * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
      PangoRectangle logical;
      pango_layout_get_extents(layout, nullptr, &logical);
      tallest = std::max(tallest, logical.height);
    }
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
    cairo_show_page(cr_);
    y_ = PdfExporter::TableTop;
    DrawHeader();
  }

  void DrawHeader() {
    DrawRow(headerLayouts_, 0, headerHeight_, headerHeight_, text_, &background_);
    y_ += headerHeight_;
    rowsOnPage_ = 0;
  }

  // Draws the part [from, to) of the current row (of full height `height`)
  // at y_: the cell borders and the text lines that lie wholly inside it.
  void DrawRow(const std::vector<PangoLayout*>& layouts, double from, double to, double height, Rgb text,
               const Rgb* fill) {
    const double pad = PdfExporter::CellPadding;
    double x = 0;
    for (size_t i = 0; i < layouts.size(); ++i) {
      const double width = widths_[i] + 2 * pad;
      cairo_rectangle(cr_, x, y_, width, std::min(to, height) - from);
      if (fill) {
        cairo_set_source_rgb(cr_, fill->Red, fill->Green, fill->Blue);
        cairo_fill_preserve(cr_);
      }
      cairo_set_source_rgb(cr_, 0, 0, 0);
      cairo_set_line_width(cr_, 0.5);
      cairo_stroke(cr_);
      cairo_set_source_rgb(cr_, text.Red, text.Green, text.Blue);
      PangoLayoutIter* lines = pango_layout_get_iter(layouts[i]);
      do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        const double top = pad + Units(logical.y);
        if (top < from || top + Units(logical.height) > to + 0.001) continue;
        cairo_move_to(cr_, x + pad + Units(logical.x), y_ + pad + Units(pango_layout_iter_get_baseline(lines)) - from);
        pango_cairo_show_layout_line(cr_, pango_layout_iter_get_line_readonly(lines));
      } while (pango_layout_iter_next_line(lines));
      pango_layout_iter_free(lines);
      x += width;
    }
  }

  cairo_t* cr_;
  Platform::Size page_;
  std::vector<double> widths_;
  Rgb background_;
  Rgb text_;
  PangoContext* context_;
  std::vector<PangoLayout*> layouts_;
  std::vector<PangoLayout*> headerLayouts_;
  double headerHeight_ = 0;
  double lineHeight_ = 0;
  double y_ = 0;
  int rowsOnPage_ = 0;
};

std::vector<std::string> RowTexts(const ResultRow& row, const std::vector<ExportColumns::Selected>& columns) {
  std::vector<std::string> texts;
  texts.reserve(columns.size());
  for (const auto& column : columns) texts.push_back(ExportColumns::CellText(row, column));
  return texts;
}

}  // namespace

Platform::Size PdfExporter::PageSize(double paddedTotal) {
  if (paddedTotal <= PageWidth) return {PageWidth, PageHeight};
  if (paddedTotal <= PageHeight) return {paddedTotal, PageHeight};
  return {paddedTotal, PageWidth};  // landscape: the portrait width is the height
}

void PdfExporter::Write(const ExportSnapshot& source, std::ostream& out, const Platform::TextMeasurer& measurer) {
  const auto columns = ExportColumns::Select(source.Columns, source.ColumnNames);
  const Font cellFont = Font::System(FontSize);
  ExportWidths widths(columns, measurer, Font::System(FontSize, FontWeight::Bold));
  for (const auto& row : source.Rows)
    for (size_t i = 0; i < columns.size(); ++i) widths.Widen(i, ExportColumns::CellText(row, columns[i]), cellFont);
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
    for (const auto& row : source.Rows) table.Row(RowTexts(row, columns));
    cairo_show_page(cr);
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
