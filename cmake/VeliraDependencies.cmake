# Every library of the stack, found once and exposed as imported targets.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets PrintSupport Xml Network Test LinguistTools)
# No engine, test or fuzz file declares Q_OBJECT: moc runs only where a folder turns it on (the user
# interface, src/ui). Left on everywhere it scanned every source and compiled an empty file per
# target, an eighth of the build.
set(CMAKE_AUTOMOC OFF)
# No target generates headers for another: a moc step need not wait until the modules its target
# links are built, which would serialise the build layer by layer.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(GLEW REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
# Bitmap-font text of the 3D window.
pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)
# The X server asked directly whether a compositing manager runs (Qt does not tell).
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
# Xlib's handler for a broken display connection, which would otherwise end the program with exit().
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

if(VELIRA_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(VELIRA_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

# FreeImage ships no CMake or pkg-config file.
find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(FreeImage::FreeImage UNKNOWN IMPORTED)
set_target_properties(FreeImage::FreeImage PROPERTIES IMPORTED_LOCATION "${FREEIMAGE_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${FREEIMAGE_INCLUDE_DIR}")

# The camera is read through OpenCV's video input; the Debian package's CMake file drags in every
# OpenCV module, so only the three libraries the capture needs are taken.
find_path(OPENCV_INCLUDE_DIR opencv2/videoio.hpp PATH_SUFFIXES opencv4 REQUIRED)
find_library(OPENCV_CORE_LIBRARY opencv_core REQUIRED)
find_library(OPENCV_IMGPROC_LIBRARY opencv_imgproc REQUIRED)
find_library(OPENCV_VIDEOIO_LIBRARY opencv_videoio REQUIRED)
add_library(OpenCV::Capture INTERFACE IMPORTED)
set_target_properties(OpenCV::Capture PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${OPENCV_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${OPENCV_VIDEOIO_LIBRARY};${OPENCV_IMGPROC_LIBRARY};${OPENCV_CORE_LIBRARY}")
