/*
 * A 360-degree image viewer for the turntable pages: it loads a numbered row of frames, shows one
 * of them and turns through them as the mouse or a finger drags across it, or with the buttons of
 * its navigation bar and the arrow keys. A page may hold two rows: frames 1 to endFrameX turn about
 * the vertical axis (dragged sideways), frames endFrameX + 1 to endFrameY about the horizontal one
 * (dragged up and down).
 *
 * Use: $('.selector').ThreeSixty({ totalFrames, endFrameX, currentFrameX, endFrameY, currentFrameY,
 * imgList, progress, imagePath, filePrefix, ext, width, height, navigation }). With jQuery on the
 * page it is a jQuery plug-in; without it the script provides the small $ it needs.
 */
(function (global) {
    'use strict';

    var document = global.document;

    function clamp(value, low, high) {
        return Math.max(low, Math.min(high, value));
    }

    // Frame number n of a row of frames first..last, stepped by delta with wrap-around.
    function wrap(n, first, last) {
        var count = last - first + 1;
        return first + ((((n - first) % count) + count) % count);
    }

    function Viewer(root, options) {
        var o = options || {};
        this.root = root;
        this.total = Math.max(1, parseInt(o.totalFrames, 10) || 1);
        this.endX = clamp(parseInt(o.endFrameX, 10) || this.total, 1, this.total);
        this.hasY = o.endFrameY !== undefined && o.endFrameY > this.endX;
        this.endY = this.hasY ? clamp(parseInt(o.endFrameY, 10), this.endX + 1, this.total) : this.endX;
        this.frameX = clamp(parseInt(o.currentFrameX, 10) || 1, 1, this.endX);
        this.frameY = this.hasY ? clamp(parseInt(o.currentFrameY, 10) || this.endX + 1, this.endX + 1, this.endY) : 0;
        this.shown = this.frameX;
        this.imagePath = o.imagePath || '';
        this.prefix = o.filePrefix || '';
        this.ext = o.ext || '.png';
        this.width = parseInt(o.width, 10) || 0;
        this.height = parseInt(o.height, 10) || 0;
        this.list = root.querySelector(o.imgList || '.threesixty_images');
        this.spinner = root.querySelector(o.progress || '.spinner');
        this.images = [];
        this.loaded = 0;
        this.playing = null;
        if (!this.list) {
            this.list = document.createElement('ol');
            root.appendChild(this.list);
        }
        if (this.width > 0) {
            root.style.width = this.width + 'px';
        }
        if (this.height > 0) {
            root.style.height = this.height + 'px';
        }
        this.load();
        if (o.navigation) {
            this.buildNavigation();
        }
        this.listen();
    }

    Viewer.prototype.load = function () {
        var self = this;
        var done = function () {
            self.loaded += 1;
            self.showProgress();
        };
        for (var n = 1; n <= this.total; n += 1) {
            var item = document.createElement('li');
            var image = document.createElement('img');
            image.className = 'previous-image';
            image.alt = '';
            image.draggable = false;
            image.onload = done;
            image.onerror = done;
            image.src = this.imagePath + this.prefix + n + this.ext;
            item.appendChild(image);
            this.list.appendChild(item);
            this.images.push(image);
        }
        this.show(this.shown);
    };

    Viewer.prototype.showProgress = function () {
        if (!this.spinner) {
            return;
        }
        var percent = Math.floor((this.loaded * 100) / this.total);
        var label = this.spinner.querySelector('span');
        if (label) {
            label.textContent = percent + '%';
        }
        if (this.loaded >= this.total) {
            this.spinner.style.display = 'none';
        }
    };

    Viewer.prototype.show = function (n) {
        var previous = this.images[this.shown - 1];
        if (previous) {
            previous.className = 'previous-image';
        }
        this.shown = n;
        var current = this.images[n - 1];
        if (current) {
            current.className = 'current-image';
        }
    };

    // Turns the horizontal row (axis 'x') or the vertical row (axis 'y') by steps frames.
    Viewer.prototype.turn = function (axis, steps) {
        if (axis === 'y' && this.hasY) {
            this.frameY = wrap(this.frameY + steps, this.endX + 1, this.endY);
            this.show(this.frameY);
        } else {
            this.frameX = wrap(this.frameX + steps, 1, this.endX);
            this.show(this.frameX);
        }
    };

    Viewer.prototype.play = function () {
        var self = this;
        if (this.playing !== null) {
            global.clearInterval(this.playing);
            this.playing = null;
            return;
        }
        this.playing = global.setInterval(function () {
            self.turn('x', 1);
        }, 60);
    };

    Viewer.prototype.buildNavigation = function () {
        var self = this;
        var bar = document.createElement('div');
        bar.className = 'nav_bar';
        var buttons = [
            ['nav_bar_previous', '\u25C0', function () { self.turn('x', -1); }],
            ['nav_bar_play', '\u25B6', function () { self.play(); }],
            ['nav_bar_next', '\u25B6\u25B6', function () { self.turn('x', 1); }]
        ];
        if (this.hasY) {
            buttons.push(['nav_bar_up', '\u25B2', function () { self.turn('y', -1); }]);
            buttons.push(['nav_bar_down', '\u25BC', function () { self.turn('y', 1); }]);
        }
        buttons.forEach(function (entry) {
            var button = document.createElement('a');
            button.href = '#';
            button.className = 'nav_bar_button ' + entry[0];
            button.textContent = entry[1];
            button.addEventListener('click', function (event) {
                event.preventDefault();
                entry[2]();
            });
            bar.appendChild(button);
        });
        this.root.appendChild(bar);
    };

    // A drag of this many pixels moves one frame.
    var PIXELS_PER_FRAME = 8;

    Viewer.prototype.listen = function () {
        var self = this;
        var dragging = false;
        var lastX = 0;
        var lastY = 0;
        var start = function (x, y) {
            dragging = true;
            lastX = x;
            lastY = y;
        };
        var move = function (x, y) {
            if (!dragging) {
                return;
            }
            var dx = Math.trunc((x - lastX) / PIXELS_PER_FRAME);
            var dy = Math.trunc((y - lastY) / PIXELS_PER_FRAME);
            if (self.hasY && Math.abs(dy) > Math.abs(dx)) {
                self.turn('y', dy);
                lastY += dy * PIXELS_PER_FRAME;
                lastX = x;
            } else if (dx !== 0) {
                self.turn('x', -dx);
                lastX += dx * PIXELS_PER_FRAME;
                lastY = y;
            }
        };
        var end = function () {
            dragging = false;
        };
        this.list.addEventListener('mousedown', function (event) {
            event.preventDefault();
            start(event.pageX, event.pageY);
        });
        document.addEventListener('mousemove', function (event) {
            move(event.pageX, event.pageY);
        });
        document.addEventListener('mouseup', end);
        this.list.addEventListener('touchstart', function (event) {
            var touch = event.touches[0];
            start(touch.pageX, touch.pageY);
        }, { passive: true });
        this.list.addEventListener('touchmove', function (event) {
            var touch = event.touches[0];
            event.preventDefault();
            move(touch.pageX, touch.pageY);
        }, { passive: false });
        this.list.addEventListener('touchend', end);
        this.root.tabIndex = 0;
        this.root.addEventListener('keydown', function (event) {
            var keys = { ArrowLeft: ['x', -1], ArrowRight: ['x', 1], ArrowUp: ['y', -1], ArrowDown: ['y', 1] };
            var step = keys[event.key];
            if (step) {
                event.preventDefault();
                self.turn(step[0], step[1]);
            }
        });
    };

    function attach(elements, options) {
        var viewers = [];
        for (var i = 0; i < elements.length; i += 1) {
            viewers.push(new Viewer(elements[i], options));
        }
        return viewers.length === 1 ? viewers[0] : viewers;
    }

    global.ThreeSixtyViewer = Viewer;
    if (global.jQuery && global.jQuery.fn) {
        global.jQuery.fn.ThreeSixty = function (options) {
            return attach(this.toArray(), options);
        };
    } else if (global.$ === undefined) {
        global.$ = function (selector) {
            var elements = Array.prototype.slice.call(document.querySelectorAll(selector));
            return {
                ThreeSixty: function (options) {
                    return attach(elements, options);
                }
            };
        };
    }
}(window));
