/*
 * Gives the screens their shared look and their close and click signals. A Form or ClickLabel only
 * reports what happened, and whoever is connected decides what follows. The set-up helpers change
 * the widget they are given and keep no state of their own.
 */
#include "play/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qv {

QFont GameFont(double points, bool bold) {
  QFont font(kFontFamily);
  // The hint lets Qt choose another sans-serif where the named family is not installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void PrepareApplication(QApplication& app) {
  app.setStyle("Fusion");
  app.setQuitOnLastWindowClosed(false);  // the screens decide when none is left
}

void Form::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // An event that was ignored leaves the window open, so the owner must not hear of a close.
  if (event->isAccepted()) emit closed();
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the flag, so that left release no
  // longer counts as a click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the label, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, when pressed_ is already reset, so a slot that closes the screen finds the
  // label's own work done.
  if (click) emit clicked();
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // With the caption removed the style draws only the button itself; the text is painted below,
  // where word wrap can be asked for.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void PlaceButton(QPushButton* button, const char* name, const QRect& rect, const QFont& font) {
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setFont(font);
}

void SetUpLabel(QLabel* label, const char* name, const QString& text, const QRect& rect, QColor background,
                const QFont& font, bool border, Qt::Alignment alignment) {
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(rect);
  label->setFont(font);
  label->setAlignment(alignment);
  if (border) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
  }
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
  // A plain child widget does not paint its Window colour unless auto-fill is on. Base and Button
  // are painted by the text boxes and buttons that use them.
  if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QString ShownText(const std::string& text) { return ShownText(QString::fromStdString(text)); }

QString ShownText(QString text) {
  // Only the pair is replaced: "a\r\n\r\nb" becomes "a\n\nb", and a lone LF stays as it is.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace qv
