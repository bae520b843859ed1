#include "toolkit/qt/main_window.h"

#include <QAction>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "window/layout.h"

namespace plumetta {

namespace {

// The menu bar holds the keyboard in its keyboard navigation (after Alt, or
// after Escape closed a menu) with a title marked as current. Fusion, the
// style here, shows that mark only while the title's menu is open, and the
// game would seem deaf for no reason: while the bar has the focus, its
// current title is shown as if its menu were open.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

CourtView::CourtView(QWidget* parent)
    : QWidget(parent), shown_(layout::kCourtWidth, layout::kCourtHeight, QImage::Format_RGB32) {
    shown_.fill(QColor::fromRgb(layout::kCourtBackColour));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CourtView::present(PixelSurface& surface) {
    if (shown_.width() != surface.width() || shown_.height() != surface.height()) {
        shown_ = QImage(surface.width(), surface.height(), QImage::Format_RGB32);
        synced_ = false;
    }
    // A pass changes a few small rectangles of the court; only those are
    // copied and painted, not the 400,000 pixels of the whole court.
    QRegion changed;
    const PixelSurface& source = surface;  // reading marks nothing as changed
    auto copy = [&](const PixelRect& r) {
        // Qt expects the top byte of RGB32 at 0xff; the surface keeps it at 0.
        for (int y = r.y0; y < r.y1; ++y) {
            const uint32_t* from = source.data() + static_cast<size_t>(y) * source.width();
            auto* to = reinterpret_cast<uint32_t*>(shown_.scanLine(y));
            for (int x = r.x0; x < r.x1; ++x) to[x] = from[x] | 0xFF000000u;
        }
        changed += QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    };
    if (!synced_) {
        copy({0, 0, surface.width(), surface.height()});
        synced_ = true;
    } else {
        for (int i = 0; i < surface.dirtyCount(); ++i) copy(surface.dirtyRect(i));
    }
    surface.clearDirty();
    // repaint, not update: the frame must be on the screen before the sleep
    // that follows, and before the erase that comes after it.
    if (!changed.isEmpty()) repaint(changed);
}

void CourtView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), shown_, r);
}

MainWindow::MainWindow() {
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QMenuBar* bar = menuBar();
    // The style is the window's child, made after the bar: it outlives it.
    auto* barStyle = new MenuBarStyle;
    barStyle->setParent(this);
    bar->setStyle(barStyle);
    auto* play = bar->addMenu(QString::fromUtf8(layout::kMenuPlay));
    auto* knock = bar->addMenu(QString::fromUtf8(layout::kMenuKnock));
    const std::array<std::pair<const char*, QMenu*>, 6> items = {{
        {layout::kPlay0, play}, {layout::kPlay1, play}, {layout::kMenu0, knock},
        {layout::kMenu1, knock}, {layout::kMenu2, knock}, {layout::kMenu3, knock},
    }};
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* action = items[i].second->addAction(QString::fromUtf8(items[i].first));
        const auto id = static_cast<MenuItemId>(i);
        connect(action, &QAction::triggered, this, [this, id] { emit menuClicked(id); });
        items_[i] = action;
    }

    // Children sit at fixed places: resizing the frame moves and scales nothing.
    auto* client = new QWidget(this);
    client->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(client);
    court_ = new CourtView(client);
    court_->setGeometry(layout::kCourtX, layout::kCourtY, layout::kCourtWidth, layout::kCourtHeight);
    for (const auto& place : layout::kLabels) {
        auto* label = new QLabel(QString::fromUtf8(place.caption), client);
        label->setGeometry(place.x, place.y, place.width, place.height);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_[static_cast<size_t>(place.id)] = label;
    }
    resize(layout::kClientWidth, layout::kClientHeight + menuBar()->sizeHint().height());
    client->setFocus();
}

}  // namespace plumetta
