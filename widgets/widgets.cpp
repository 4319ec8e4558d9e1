#include "widgets/widgets.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWindow>
#include <algorithm>

#include <xcb/xproto.h>

namespace qv {

QFont GameFont(double points, bool bold) {
  QFont font(kFontFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

namespace {

// Qt on X11 hands on the X server's news that one of its windows has been
// destroyed, but keeps the dead window as if it were still shown. Told here
// to destroy it as well, Qt lets its form know.
class LostWindowWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t gone = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    for (QWindow* window : QGuiApplication::topLevelWindows())
      if (window->handle() && window->winId() == gone)
        QMetaObject::invokeMethod(window, [window] { window->destroy(); }, Qt::QueuedConnection);
    return false;
  }
};

// Qt's push buttons take Return and Enter only inside dialogs; the screens'
// buttons take them as they take Space. A button that takes them itself
// (a dialog's) is left to do so.
class ReturnPresses : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button->autoDefault() || button->isDefault() || !button->isEnabled()) return false;
    if (!key->isAutoRepeat()) button->click();
    return true;
  }
};

// The ring over the edge of the focused button: black stands out from the
// light button faces and from the darkest form behind a button, the
// start-up screen's green, by 4:1 and more.
constexpr int kFocusRingWidth = 3;
constexpr QRgb kFocusRingColour = qRgb(0x00, 0x00, 0x00);

// Fusion marks the focused button with a thin line in the highlight colour
// that is hard to find, above all on the start-up screen's green; a ring
// over the button's edge takes its place while the button has the focus,
// wherever the focus came from, since Space acts on it all the same.
class FocusRingStyle : public QProxyStyle {
 public:
  FocusRingStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !option->state.testFlag(State_HasFocus)) return;
    QRect edge = option->rect;
    // Along the window's edge where the window cuts a button off.
    if (widget && !widget->isWindow())
      edge &= QRect(widget->mapFrom(widget->window(), QPoint(0, 0)), widget->window()->size());
    const int w = std::min({kFocusRingWidth, edge.width() / 2, edge.height() / 2});
    const QColor colour(kFocusRingColour);
    painter->fillRect(QRect(edge.left(), edge.top(), edge.width(), w), colour);
    painter->fillRect(QRect(edge.left(), edge.bottom() - w + 1, edge.width(), w), colour);
    painter->fillRect(QRect(edge.left(), edge.top(), w, edge.height()), colour);
    painter->fillRect(QRect(edge.right() - w + 1, edge.top(), w, edge.height()), colour);
  }
};

}  // namespace

void PrepareApplication(QApplication& app) {
  static LostWindowWatch watch;
  static ReturnPresses returnPresses;
  app.setStyle(new FocusRingStyle);  // the application owns it
  app.setQuitOnLastWindowClosed(false);  // the screens decide when none is left
  app.installNativeEventFilter(&watch);
  app.installEventFilter(&returnPresses);
}

// Qt destroys the window of every form it closes as well; any other destroy
// came from outside.
bool Form::event(QEvent* event) {
  if (event->type() != QEvent::PlatformSurface) return QWidget::event(event);
  if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
    closing_ = false;
  } else if (!closing_) {
    // Told once the destroy is over, and only if no new window replaced it.
    // The form lets go of its Qt window too: closing a form whose window is
    // gone would otherwise do nothing at all.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (windowHandle() && windowHandle()->handle()) return;
          destroy();
          emit windowLost();
        },
        Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
  if (event->spontaneous() && !CloseAsked()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  closing_ = true;
  emit closed();
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the label, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(false);  // the rules rely on the row order
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit chosen(static_cast<int16_t>(row + 1));
  });
  // A click on the row that is current already chooses it again.
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit chosen(static_cast<int16_t>(row(item) + 1)); });
}

void ChoiceList::SetRows(const std::vector<std::string>& rows) {
  const QSignalBlocker quiet(this);
  clear();
  for (const std::string& text : rows) addItem(QString::fromStdString(text));
  // The scroll bar would otherwise keep the old rows' place.
  scrollToTop();
}

void ChoiceList::ShowChoice(int row) {
  const QSignalBlocker quiet(this);
  const QModelIndex index = row >= 1 && row <= count() ? model()->index(row - 1, 0) : QModelIndex();
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clearSelection();
    selectionModel()->clearCurrentIndex();
  }
}

// Whatever moves the current row selects it, and nothing unselects it: the
// highlight never parts from the current row.
QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index, const QEvent*) const {
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

// Qt makes the first row current when a list without one gets the focus;
// here that would choose it, so the list stays without a current row.
void ChoiceList::focusInEvent(QFocusEvent* event) {
  const QSignalBlocker quiet(this);
  const bool none = !currentIndex().isValid();
  QListWidget::focusInEvent(event);
  if (none) selectionModel()->clearCurrentIndex();
}

// Only the left button chooses: a press or a drag with another button, and
// its release, do nothing at all.
void ChoiceList::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QListWidget::mousePressEvent(event);
  else event->accept();
}

void ChoiceList::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton || event->buttons().testFlag(Qt::LeftButton)) QListWidget::mouseMoveEvent(event);
  else event->accept();
}

void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QListWidget::mouseReleaseEvent(event);
  else event->accept();
}

void ChoiceList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(event);
  else event->accept();
}

WrapTextBox::WrapTextBox(QWidget* parent, int wrapWidth) : QPlainTextEdit(parent), wrapWidth_(wrapWidth) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);  // the margin right of the text is the box's own blank
}

// Lines are as wide as the text area less the document margin on both sides;
// the viewport margin takes whatever is left over.
void WrapTextBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const int text = wrapWidth_ + 2 * qRound(document()->documentMargin());
  const int margin = std::max(0, viewport()->width() + rightMargin_ - text);
  if (margin == rightMargin_) return;
  rightMargin_ = margin;
  setViewportMargins(0, 0, margin, 0);
  // The text is laid out again only for a resize that reports a new width,
  // which a box not yet shown does not get for its narrowed viewport.
  QResizeEvent narrowed(viewport()->size(), QSize());
  QPlainTextEdit::resizeEvent(&narrowed);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

QWidget* MakeClientArea(QWidget* form, QSize size, QColor background) {
  auto* client = new QWidget(form);
  client->setObjectName("client");
  client->setFixedSize(size);
  SetBackground(client, QPalette::Window, background);
  return client;
}

void Place(QWidget* widget, const char* name, const QRect& rect, const QFont& font) {
  widget->setObjectName(name);
  widget->setGeometry(rect);
  widget->setFont(font);
}

void SetUpTextBox(QPlainTextEdit* box, const char* name, const QRect& rect, const QFont& font) {
  Place(box, name, rect, font);
  box->setReadOnly(true);
  box->setUndoRedoEnabled(false);
}

void SetUpLabel(QLabel* label, const char* name, const QString& text, const QRect& rect, QColor background,
                const QFont& font, bool border, Qt::Alignment alignment) {
  Place(label, name, rect, font);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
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
  if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QString ShownPath(const std::filesystem::path& path) { return ShownReason(path.native()); }

namespace {

// The controls that change the direction of the text around them.
bool IsBidiControl(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString ShownReason(const std::string& reason) {
  const QString decoded = QFile::decodeName(QByteArray(reason.data(), qsizetype(reason.size())));
  QString shown;
  shown.reserve(decoded.size());
  for (const QChar c : decoded) {
    if (IsBidiControl(c.unicode()))
      shown += QStringLiteral(u"\u27E8U+%1\u27E9").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    else
      shown += c;
  }
  return shown;
}

QString ShownText(const std::string& text) { return ShownText(QString::fromStdString(text)); }

QString ShownText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace qv
