/*
 * Paints a view tree into an image with cairo and pango. Take opens an image context and hands the
 * root to Draw, which paints one view and then calls itself for each subview. For each view,
 * DrawBackground comes first, then the view's own DrawRect, then DrawContent, which picks a
 * painter by the view's dynamic type. The helpers work in the coordinates of the view being drawn,
 * so Draw must move the cairo origin before each call and restore it afterwards.
 */
#include "platform/ViewSnapshot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <pango/pangocairo.h>

#include "platform/Button.h"
#include "platform/DatePicker.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/PickerView.h"
#include "platform/Switch.h"
#include "platform/TableView.h"
#include "platform/Toolbar.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/driver/ShownText.h"
#include "platform/View.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/PangoLayoutSetup.h"

namespace Platform {

namespace {

// Draws text centred vertically in the rectangle and clipped to it. A missing colour, or one
// without RGBA values, gives opaque black.
void DrawText(cairo_t* cr, const std::string& text, const Font& font, const ColorPtr& color, const Rect& rect,
              TextAlignment alignment, bool wrap) {
  if (text.empty() || rect.IsEmpty()) return;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // At 72 dots per inch one font point equals one cairo unit, so font sizes match view
  // coordinates. The layout has to be told that its context changed.
  pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72.0);
  pango_layout_context_changed(layout);
  SetLayoutFont(layout, font);
  // Labels, titles and inputs show outside text: controls and bidi
  // overrides are drawn as their escapes, as the terminal prints them.
  SetLayoutText(layout, ShownText(text));
  // Pango measures in units of 1/PANGO_SCALE, so a width of 100 points is passed as 100 *
  // PANGO_SCALE.
  pango_layout_set_width(layout, static_cast<int>(rect.Width() * PANGO_SCALE));
  // With a width set, pango would otherwise break long text into more lines.
  if (!wrap) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, alignment == TextAlignment::Center  ? PANGO_ALIGN_CENTER
                                     : alignment == TextAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
  // Text 20 high in a rectangle 44 high starts 12 below the top. Text 60 high would start at -8,
  // so the maximum pins it to the top and the clip cuts off its end.
  double y = rect.Y() + std::max(0.0, (rect.Height() - static_cast<double>(height) / PANGO_SCALE) / 2);
  cairo_save(cr);
  cairo_rectangle(cr, rect.X(), rect.Y(), rect.Width(), rect.Height());
  cairo_clip(cr);
  auto rgba = color ? color->GetRGBA() : std::nullopt;
  Rgba c = rgba ? *rgba : Rgba{0, 0, 0, 1};
  cairo_set_source_rgba(cr, c.Red, c.Green, c.Blue, c.Alpha);
  cairo_move_to(cr, rect.X(), y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

void SetSource(cairo_t* cr, const ColorPtr& color, Rgba fallback) {
  auto rgba = color ? color->GetRGBA() : std::nullopt;
  Rgba c = rgba ? *rgba : fallback;
  cairo_set_source_rgba(cr, c.Red, c.Green, c.Blue, c.Alpha);
}

// Builds the outline from four quarter circles, clockwise from the top right; cairo joins them
// with straight edges. The radius should be at most half the shorter side. The new sub-path keeps
// cairo from drawing a line from an earlier point.
void RoundedPath(cairo_t* cr, const Rect& r, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.MaxX() - radius, r.Y() + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, r.MaxX() - radius, r.MaxY() - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, r.X() + radius, r.MaxY() - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, r.X() + radius, r.Y() + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A switch as the phone draws one: a rounded track, filled in the tint
// colour when on and outlined when off, with the round knob at the end.
void DrawSwitch(cairo_t* cr, const Switch& toggle, const Rect& bounds) {
  // Larger bounds do not enlarge the switch: it stays at most 51 by 31, at the left edge and
  // centred vertically.
  double height = std::min(bounds.Height(), 31.0);
  double width = std::min(bounds.Width(), 51.0);
  Rect track{bounds.X(), bounds.MidY() - height / 2, width, height};
  double radius = height / 2;
  cairo_save(cr);
  // A disabled switch is drawn into a group and painted at half strength at the end. Fading each
  // shape separately would let the track show through the knob.
  if (!toggle.Enabled()) cairo_push_group(cr);
  RoundedPath(cr, track, radius);
  if (toggle.On()) {
    SetSource(cr, toggle.TintColor(), Rgba{0.30, 0.85, 0.39, 1});
    cairo_fill(cr);
  } else {
    cairo_set_source_rgb(cr, 0.90, 0.90, 0.92);
    // Keeps the path, so the stroke below outlines the same track.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.82);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Leaves a rim of 2 around the knob. A track 51 by 31 has radius 15.5, so the knob's radius is
  // 13.5 and its centre lies 15.5 from the left when off and 35.5 when on.
  double knob = radius - 2;
  double x = toggle.On() ? track.MaxX() - radius : track.X() + radius;
  cairo_arc(cr, x, track.MidY(), knob, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 0.75);
  cairo_stroke(cr);
  if (!toggle.Enabled()) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
  }
  cairo_restore(cr);
}

// A grouped form's section headings: small grey capitals above each
// section's rows.
void DrawSectionHeadings(cairo_t* cr, TableView& table) {
  for (int section = 0; section < table.NumberOfSections(); ++section) {
    auto title = table.HeaderTitle(section);
    if (!title || title->empty()) continue;
    Rect header = table.RectForHeader(section);
    if (header.Height() < 1) continue;
    std::string upper;
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters pass through intact.
    for (char c : *title) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    // The line is placed from the header's bottom edge: if that is at 50, the text box runs from
    // 28 to 46. The sides are inset by 15 each.
    Rect line{header.X() + 15, header.MaxY() - 22, std::max(0.0, header.Width() - 30), 18};
    DrawText(cr, upper, Font::System(13), Color::FromWhite(0.43, 1), line, TextAlignment::Left, false);
  }
}

// A bar's fill: its appearance's background colour, else its tint colour,
// else the light grey of a default bar; with a hairline on its inner edge.
void DrawBar(cairo_t* cr, const ColorPtr& appearance, const ColorPtr& tint, const Rect& bounds, bool lineAtTop) {
  SetSource(cr, appearance ? appearance : tint, Rgba{0.97, 0.97, 0.97, 1});
  cairo_rectangle(cr, bounds.X(), bounds.Y(), bounds.Width(), bounds.Height());
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  // A stroke lies half on each side of its path, so an offset of 0.25 keeps the 0.5 wide line
  // inside the bar.
  double y = lineAtTop ? bounds.Y() + 0.25 : bounds.MaxY() - 0.25;
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, bounds.X(), y);
  cairo_line_to(cr, bounds.MaxX(), y);
  cairo_stroke(cr);
}

// A picker wheel: the selected row in the middle band, the rows next to it
// above and below in grey, as the wheel shows them.
void DrawPicker(cairo_t* cr, const std::vector<std::string>& titles, int selected, const Rect& bounds) {
  cairo_set_source_rgba(cr, 0.82, 0.83, 0.85, 1);
  cairo_rectangle(cr, bounds.X(), bounds.Y(), bounds.Width(), bounds.Height());
  cairo_fill(cr);
  const double rowHeight = 32;
  // Row positions count from this band. In bounds 160 high it starts at 64, so the five rows begin
  // at 0, 32, 64, 96 and 128.
  const double middle = bounds.MidY() - rowHeight / 2;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_rectangle(cr, bounds.X(), middle, bounds.Width(), rowHeight);
  cairo_fill(cr);
  const Font font = Font::System(17);
  for (int offset = -2; offset <= 2; ++offset) {
    const int row = selected + offset;
    // Rows beyond either end stay blank: with row 0 selected, offsets -2 and -1 draw nothing. An
    // empty list shows only the band.
    if (row < 0 || row >= static_cast<int>(titles.size())) continue;
    const Rect line{bounds.X(), middle + offset * rowHeight, bounds.Width(), rowHeight};
    DrawText(cr, titles[static_cast<std::size_t>(row)], font,
             offset == 0 ? Color::Black() : Color::FromWhite(0.45, 1), line, TextAlignment::Center, false);
  }
}

// The focused input's ring.
void DrawFocus(cairo_t* cr, const Rect& bounds) {
  cairo_set_source_rgba(cr, 0.0, 0.48, 1.0, 1);
  cairo_set_line_width(cr, 2);
  // Inset by 1, half the line width, so the ring stays within the bounds.
  RoundedPath(cr, Rect{bounds.X() + 1, bounds.Y() + 1, bounds.Width() - 2, bounds.Height() - 2}, 4);
  cairo_stroke(cr);
}

void DrawBackground(GraphicsContext& context, View& view, const Rect& bounds) {
  cairo_t* cr = context.Native();
  // Both kinds of bar take their fill from DrawBar, and the view's plain BackgroundColor is not
  // consulted for them. The hairline goes on top of a toolbar and at the bottom of a navigation
  // bar.
  if (auto toolbar = dynamic_cast<Toolbar*>(&view)) {
    const auto& standard = toolbar->StandardAppearance();
    DrawBar(cr, standard ? standard->BackgroundColor : nullptr, toolbar->BarTintColor(), bounds, true);
  } else if (auto bar = dynamic_cast<NavigationBar*>(&view)) {
    const auto& standard = bar->StandardAppearance();
    DrawBar(cr, standard ? standard->BackgroundColor : nullptr, bar->BarTintColor(), bounds, false);
  } else if (const auto& background = view.BackgroundColor()) {
    context.FillRect(bounds, *background);
  }
}

// The first matching type wins, so a new class derived from one tested here takes its base's
// branch unless its own test is placed earlier.
void DrawContent(GraphicsContext& context, View& view, const Rect& bounds) {
  cairo_t* cr = context.Native();
  if (auto toggle = dynamic_cast<Switch*>(&view)) return DrawSwitch(cr, *toggle, bounds);
  if (auto table = dynamic_cast<TableView*>(&view)) return DrawSectionHeadings(cr, *table);
  if (auto picker = dynamic_cast<PickerView*>(&view)) return DrawPicker(cr, picker->Titles(0), picker->SelectedRow(0), bounds);
  // A date is shown as a wheel with a single row, which is always the selected one.
  if (auto date = dynamic_cast<DatePicker*>(&view)) return DrawPicker(cr, {date->Date().ToText()}, 0, bounds);
  if (auto label = dynamic_cast<Label*>(&view)) {
    // A line count of 1 ends in an ellipsis when too long; any other count wraps.
    Font font = Font::System(label->EffectiveFontSize(), label->Font().Weight());
    // Disabled, the text is drawn in the placeholders' grey.
    DrawText(cr, label->Text(), font, label->Enabled() ? label->TextColor() : Color::FromWhite(0.7, 1), bounds,
             label->TextAlignment(), label->Lines() != 1);
  } else if (auto button = dynamic_cast<Button*>(&view)) {
    // The layers go from back to front: background image over the full bounds, then the image
    // centred at its own size, then the title.
    if (auto background = button->BackgroundImage()) context.DrawImage(*background, bounds);
    if (auto image = button->Image()) {
      Size size = image->GetSize();
      context.DrawImage(*image, Rect{bounds.MidX() - size.Width / 2, bounds.MidY() - size.Height / 2, size.Width,
                                     size.Height});
    }
    DrawText(cr, button->Title(), button->TitleFont(), button->TitleColor(), bounds, TextAlignment::Center, false);
  } else if (auto image = dynamic_cast<ImageView*>(&view)) {
    if (const auto& picture = image->Image()) {
      Rect target = bounds;
      // Only Center keeps the picture's own size; the other modes draw it into the whole bounds.
      if (image->ContentMode() == ContentMode::Center) {
        Size size = picture->GetSize();
        target = Rect{bounds.MidX() - size.Width / 2, bounds.MidY() - size.Height / 2, size.Width, size.Height};
      }
      context.DrawImage(*picture, target);
    }
  } else if (auto field = dynamic_cast<TextField*>(&view)) {
    std::string text = field->Text();
    if (field->SecureTextEntry()) {
      std::string dots;
      // Counted with Utf8::Length rather than in bytes, since one character may take several.
      for (std::size_t i = 0; i < Utf8::Length(text); ++i) dots += "•";
      text = dots;
    }
    bool placeholder = text.empty();
    DrawText(cr, placeholder ? field->Placeholder() : text, field->Font(),
             placeholder ? Color::FromWhite(0.7, 1) : field->TextColor(), bounds, field->TextAlignment(), false);
    if (field->IsFirstResponder()) DrawFocus(cr, bounds);
  } else if (auto textView = dynamic_cast<TextView*>(&view)) {
    DrawText(cr, textView->Text(), textView->Font(), textView->TextColor(), bounds, TextAlignment::Left, true);
    if (textView->IsFirstResponder()) DrawFocus(cr, bounds);
  }
}

void Draw(GraphicsContext& context, View& view) {
  if (view.IsDisposed() || view.Hidden() || view.Alpha() <= 0) return;
  cairo_t* cr = context.Native();
  Rect bounds = view.Bounds();
  bool faded = view.Alpha() < 1;
  // The view and its subviews are drawn into one group and faded together, so overlapping parts do
  // not show through each other. Nested fades multiply: 0.5 inside 0.5 gives 0.25. The group opens
  // before SaveState and closes after RestoreState because cairo needs the two properly nested.
  if (faded) cairo_push_group(cr);
  context.SaveState();
  if (view.ClipsToBounds()) context.ClipToRect(bounds);
  DrawBackground(context, view, bounds);
  view.DrawRect(context, bounds);
  DrawContent(context, view, bounds);
  for (const auto& sub : view.Subviews()) {
    Rect frame = sub->Frame();
    Rect subBounds = sub->Bounds();
    context.SaveState();
    // Puts the subview's bounds origin at its frame's corner. With a frame at y 100 and bounds
    // scrolled to y 30 the shift is 70, so content at 30 lands at 100.
    cairo_translate(cr, frame.X() - subBounds.X(), frame.Y() - subBounds.Y());
    Draw(context, *sub);
    context.RestoreState();
  }
  context.RestoreState();
  if (faded) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, view.Alpha());
  }
}

}  // namespace

ImagePtr ViewSnapshot::Take(View& view, double scale) {
  Rect bounds = view.Bounds();
  ImageContext context(bounds.Size, false, scale);
  auto& graphics = context.Context();
  // The root's frame plays no part. Its bounds origin moves to the image's corner, so a root
  // scrolled to y 200 is drawn from 200 on.
  cairo_translate(graphics.Native(), -bounds.X(), -bounds.Y());
  Draw(graphics, view);
  auto image = context.GetImage("snapshot");
  context.End();
  return image;
}

}  // namespace Platform
