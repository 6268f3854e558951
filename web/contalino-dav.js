// The class folder on the school's web server (WebDAV): mounted into the program's file system.
'use strict';
