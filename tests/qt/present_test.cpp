/*
 * Compares what the window shows with what the toolkit retains. The first test lets Form1 drive a
 * toolkit subclass whose refresh() does the real refresh and then compares pixels, and whose
 * yieldEvents() posts random keys before the real yield; the subclass closes the window itself,
 * which ends exec(). The second test sets label captions and states without a form and reads them
 * back from the widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <random>

#include "toolkit/qt/qt_toolkit.h"
#include "window/form1.h"

namespace plumetta {
namespace {

// The game's own frame loop without its sleep, so that many passes run, with
// keys now and then; after every refresh of the court the screen's copy is
// checked against the whole retained court, for a fixed number of passes.
class CheckingToolkit : public QtToolkit {
public:
    static constexpr long kRefreshes = 400;
    long refreshes = 0;
    // Counts each differing pixel, though just the first five are reported, so a wholly wrong
    // frame does not flood the log.
    long mismatches = 0;
    // The fixed seed gives the same sequence of random draws in each run.
    std::mt19937 rng{4};

    void refresh(SurfaceId s) override {
        QtToolkit::refresh(s);
        if (s != SurfaceId::picMain) return;
        // Testing for equality closes the window once. The pixels of this last refresh are still
        // compared below.
        if (++refreshes == kRefreshes) window().close();
        const QImage& shown = window().court()->shown();
        const PixelSurface& court = surface(SurfaceId::picMain);
        for (int y = 0; y < court.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(shown.constScanLine(y));
            for (int x = 0; x < court.width(); ++x) {
                // The screen's copy carries an alpha byte that the court's pixels lack: 0xFF123456
                // is masked to 0x123456 before the comparison.
                if ((row[x] & 0xFFFFFFu) == court.pixel(x, y)) continue;
                if (mismatches++ < 5)
                    ADD_FAILURE() << "refresh " << refreshes << ": screen (" << x << ", " << y << ") "
                                  << std::hex << row[x] << ", court " << court.pixel(x, y);
            }
        }
    }
    void sleep(int) override {}
    int16_t yieldEvents() override {
        if (rng() % 8 == 0) {
            static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Z, Qt::Key_C};
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
            const QEvent::Type type = rng() % 2 ? QEvent::KeyPress : QEvent::KeyRelease;
            // The event is allocated with new because postEvent takes ownership of it. It waits in
            // the queue until the yield below delivers it.
            QApplication::postEvent(target, new QKeyEvent(type, keys[rng() % 6], Qt::NoModifier));
        }
        return QtToolkit::yieldEvents();
    }
};

TEST(CourtView, ShowsExactlyTheRetainedCourtAfterEveryRefresh) {
    CheckingToolkit tk;
    Form1 form(tk);
    tk.attach(form);
    tk.start();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(tk.refreshes, CheckingToolkit::kRefreshes);
    // Without this check the test could pass on a court where no rally was played.
    EXPECT_GT(form.state().stepAngle, 0.0f);  // rally ticks ran in between
    EXPECT_EQ(tk.mismatches, 0);
}

TEST(CourtView, LabelsTakeEveryNewCaptionAndState) {
    QtToolkit tk;
    // No event receiver is attached in this test, so both timers are stopped before events are
    // processed.
    tk.timer(TimerId::Timer1).stop();
    tk.timer(TimerId::Timer2).stop();
    tk.start();
    QCoreApplication::processEvents();
    QLabel* score = tk.window().label(LabelId::Label1);
    tk.setLabelCaption(LabelId::Label1, "7");
    tk.setLabelEnabled(LabelId::Label4, false);
    tk.refreshWindow();
    EXPECT_EQ(score->text().toStdString(), "7");
    EXPECT_FALSE(tk.window().label(LabelId::Label4)->isEnabled());
    tk.setLabelCaption(LabelId::Label1, "7");  // unchanged: nothing to repaint
    tk.setLabelEnabled(LabelId::Label4, true);
    tk.refreshWindow();
    EXPECT_EQ(score->text().toStdString(), "7");
    EXPECT_TRUE(tk.window().label(LabelId::Label4)->isEnabled());
    tk.window().close();
}

}  // namespace
}  // namespace plumetta
