#include "platform/ViewSnapshot.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/TextField.h"
#include "platform/TextView.h"
#include "platform/View.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/PangoLayoutSetup.h"

namespace Platform {

namespace {

void DrawText(cairo_t* cr, const std::string& text, const Font& font, const ColorPtr& color, const Rect& rect,
              TextAlignment alignment, bool wrap) {
  if (text.empty() || rect.IsEmpty()) return;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72.0);
  pango_layout_context_changed(layout);
  SetLayoutFont(layout, font);
  SetLayoutText(layout, text);
  pango_layout_set_width(layout, static_cast<int>(rect.Width() * PANGO_SCALE));
  if (!wrap) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, alignment == TextAlignment::Center  ? PANGO_ALIGN_CENTER
                                     : alignment == TextAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
  int width = 0, height = 0;
  pango_layout_get_size(layout, &width, &height);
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

void DrawContent(GraphicsContext& context, View& view, const Rect& bounds) {
  cairo_t* cr = context.Native();
  if (auto label = dynamic_cast<Label*>(&view)) {
    Font font = Font::System(label->EffectiveFontSize(), label->Font().Weight());
    DrawText(cr, label->Text(), font, label->TextColor(), bounds, label->TextAlignment(), label->Lines() != 1);
  } else if (auto button = dynamic_cast<Button*>(&view)) {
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
      for (std::size_t i = 0; i < Utf8::Length(text); ++i) dots += "•";
      text = dots;
    }
    bool placeholder = text.empty();
    DrawText(cr, placeholder ? field->Placeholder() : text, field->Font(),
             placeholder ? Color::FromWhite(0.7, 1) : field->TextColor(), bounds, field->TextAlignment(), false);
  } else if (auto textView = dynamic_cast<TextView*>(&view)) {
    DrawText(cr, textView->Text(), textView->Font(), textView->TextColor(), bounds, TextAlignment::Left, true);
  }
}

void Draw(GraphicsContext& context, View& view) {
  if (view.IsDisposed() || view.Hidden() || view.Alpha() <= 0) return;
  cairo_t* cr = context.Native();
  Rect bounds = view.Bounds();
  bool faded = view.Alpha() < 1;
  if (faded) cairo_push_group(cr);
  context.SaveState();
  if (view.ClipsToBounds()) context.ClipToRect(bounds);
  if (const auto& background = view.BackgroundColor()) context.FillRect(bounds, *background);
  view.DrawRect(context, bounds);
  DrawContent(context, view, bounds);
  for (const auto& sub : view.Subviews()) {
    Rect frame = sub->Frame();
    Rect subBounds = sub->Bounds();
    context.SaveState();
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
  cairo_translate(graphics.Native(), -bounds.X(), -bounds.Y());
  Draw(graphics, view);
  auto image = context.GetImage("snapshot");
  context.End();
  return image;
}

}  // namespace Platform
