// The school's settings of the web page, as /etc/xdg/Contalino/Contalino.conf is a PC's: the
// program's language, and the class folder on the school's web server (a WebDAV folder, a path on
// this site such as 'classi/classe-1A/'); with no class the child's disk is kept in the browser.
globalThis.contalinoSettings = {
  lingua: 'it',
  classe: '',
};
