#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow main;
  main.setWindowTitle("Vexalor1.08");
  main.resize(1024, 768);
  main.show();
  return app.exec();
}
